#pragma once

#include <functional>
#include <string_view>

namespace Lumiro::UI {

/// The rewarded ads the level-end screens offer: whether one can be shown for a placement, and
/// showing it; the callback says whether the reward was earned (false when closed early or when it
/// failed to show). The game's is the publisher kit's (VantorelRewardedAds); tests bind their own.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;
    [[nodiscard]] virtual bool RewardedAvailable(std::string_view placement) = 0;
    virtual void ShowRewarded(std::string_view placement, std::function<void(bool)> onRewarded) = 0;
};

class VantorelRewardedAds final : public IRewardedAds {
public:
    [[nodiscard]] bool RewardedAvailable(std::string_view placement) override;
    void ShowRewarded(std::string_view placement, std::function<void(bool)> onRewarded) override;
};

}  // namespace Lumiro::UI
