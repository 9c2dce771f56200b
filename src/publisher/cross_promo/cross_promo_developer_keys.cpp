/*
 * Lets a developer start ads by hand, one key per format, each acting in the frame its key goes
 * down. Rewarded ads and interstitials go through Vantorel, while the banner key addresses the
 * cross-promotion ads directly.
 */
#include "publisher/cross_promo/cross_promo_developer_keys.h"

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "publisher/core/vantorel.h"
#include "publisher/cross_promo/ads/cross_promo_ads.h"

namespace VantorelSpace {

void CrossPromoDeveloperKeys::OnUpdate() {
    engine::Input& input = GetEngine().GetInput();
    if (input.GetKeyDown("F7")) {
        engine::Log::Info(
            "[CrossPromoDeveloperKeys] rewarded ad available: {}, cross-promotion ads ready: {}",
            Vantorel::RewardedAvailable("rew_level_reward_multiplier"),
            Korrin::VantorelExternals::CrossPromoAds::CrossPromoAds::Initialized());
        Vantorel::ShowRewarded("rew_level_reward_multiplier", [this, alive = Watch()](bool earned) {
            engine::Log::Info("[CrossPromoDeveloperKeys] rewarded ad closed: {}",
                              earned ? "earned" : "not earned");
            // The ad may end after this component is gone. The log line above touches no member,
            // so just the counter needs the watch.
            if (alive.Alive() && earned) ++rewardsEarned;
        });
    }
    if (input.GetKeyDown("F8")) Vantorel::ShowInterstitial("int_finish_level");
    if (input.GetKeyDown("F9")) {
        // Holds what this key last asked for, not what is on the screen.
        bannerOn = !bannerOn;
        if (bannerOn)
            Korrin::VantorelExternals::CrossPromoAds::CrossPromoAds::ShowBanner();
        else
            Korrin::VantorelExternals::CrossPromoAds::CrossPromoAds::HideBanner();
    }
}

}  // namespace VantorelSpace
