#pragma once

#include "engine/scene/component.h"

namespace VantorelSpace {

/// Developer keys (only with --developer) that show the cross-promotion ads without a screen that asks
/// for them: F7 a rewarded ad (its result is logged), F8 an interstitial, F9 the cross-promotion banner on
/// and off. A component of "[CrossPromoDeveloperKeys]", kept across scene changes.
class CrossPromoDeveloperKeys final : public engine::Component {
public:
    static constexpr const char* ObjectName = "[CrossPromoDeveloperKeys]";

    int rewardsEarned = 0;  ///< Rewarded ads that paid, for scripts that check it.

protected:
    void OnUpdate() override;

private:
    bool bannerOn = false;
};

}  // namespace VantorelSpace
