/*
 * Keeps a countdown for each rewarded ad shown and, when it runs out, reports the ad as earned.
 */
#include "fake_ads.h"

#include <fmt/format.h>

namespace playtest {

void FakeAds::ShowRewarded(const std::string& placement, std::function<void(bool)> onRewarded) {
    ++shown;
    fmt::print(stderr, "fake rewarded ad \"{}\" playing\n", placement);
    playing.push_back({placement, PlaySeconds, std::move(onRewarded)});
}

void FakeAds::Update(double seconds) {
    std::vector<Playing> done;
    for (auto it = playing.begin(); it != playing.end();) {
        it->left -= seconds;
        // Ten frames of 0.1 s leave about 1e-16 of the 1 s, not 0; without the margin the ad would
        // play an eleventh.
        if (it->left <= 1e-9) {
            done.push_back(std::move(*it));
            it = playing.erase(it);
        } else {
            ++it;
        }
    }
    // After the list is settled: a callback may show the next ad.
    for (Playing& ad : done) {
        fmt::print(stderr, "fake rewarded ad \"{}\" closed: earned\n", ad.placement);
        if (ad.onRewarded) ad.onRewarded(true);
    }
}

}  // namespace playtest
