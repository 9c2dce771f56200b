/*
 * Forwards both calls of the rewarded-ads interface to the publisher kit, keeping no state and
 * handing the callback over by move.
 */
#include "menus/level_end/rewarded_ads.h"

#include "publisher/core/vantorel.h"

namespace Lumiro::UI {

bool VantorelRewardedAds::RewardedAvailable(std::string_view placement) {
    return Vantorel::RewardedAvailable(placement);
}

void VantorelRewardedAds::ShowRewarded(std::string_view placement, std::function<void(bool)> onRewarded) {
    Vantorel::ShowRewarded(placement, std::move(onRewarded));
}

}  // namespace Lumiro::UI
