#pragma once

#include <memory>

namespace Korrin::Features::RatePopup {

/// Something that shows a rating prompt: the game's own five-star popup, or the store's rating flow.
class IRatePopupProvider {
public:
    virtual ~IRatePopupProvider() = default;
    virtual void ShowRatePopup() = 0;
};

/// The game's rating popup as the kit sees it: a component of the stored template "RateUsPopup" (made
/// by the menus) implements it. Initialize keeps the provider, shows the popup and calls the
/// provider's ShowRatePopup on a top rating.
class IRateUsPopup {
public:
    virtual ~IRateUsPopup() = default;
    virtual void Initialize(std::shared_ptr<IRatePopupProvider> ratingPopupProvider) = 0;
};

}  // namespace Korrin::Features::RatePopup
