#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "menus/popups/menu_popup.h"
#include "publisher/features/rating/rate_popup_provider.h"

namespace engine {
class SkeletonAnimation;
}

namespace Lumiro {

class RateStar;

/// The game's five-star rating popup, opened once by the publisher kit's rating prompt. Only five
/// stars go on to the store's rating flow; any other choice, or none, just closes it.
class RateUsPopup final : public MenuPopup, public Korrin::Features::RatePopup::IRateUsPopup {
public:
    struct Parts {
        engine::SkeletonAnimation* skeleton = nullptr;  ///< The cat, dressed in catSkinParts.
        std::vector<std::string> catSkinParts;
        engine::Button* rateButton = nullptr;
        std::vector<RateStar*> rateStars;  ///< From one star to five.
    };

    void SetParts(Parts parts);

    /// Keeps the provider of the store's flow and shows the popup.
    void Initialize(
        std::shared_ptr<Korrin::Features::RatePopup::IRatePopupProvider> ratingPopupProvider) override;

    /// Selects the tapped star and every star before it.
    void OnStarClick(RateStar& star);
    /// Five stars go to the store's flow; then the popup hides in any case.
    void Rate();
    [[nodiscard]] int RateValue() const { return rateValue; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Parts parts;
    engine::Handle<engine::SkeletonAnimation> skeleton;
    std::vector<engine::Handle<RateStar>> stars;
    std::shared_ptr<Korrin::Features::RatePopup::IRatePopupProvider> ratingPopupProvider;
    std::vector<engine::ScopedConnection> bindings;
    int rateValue = 0;
};

}  // namespace Lumiro
