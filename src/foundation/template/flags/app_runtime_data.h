#pragma once

#include "engine/core/signal.h"
#include "foundation/kit/singletons/persistent_singleton.h"

namespace Corvel {

/// Flags that only matter while the application runs; never saved. One instance for the whole run of a
/// world, made on first use (`AppRuntimeData::Instance(world)`) and kept across scene changes.
class AppRuntimeData final : public Brindle::PersistentSingleton<AppRuntimeData> {
public:
    /// The experience screen's next-match button sets it before loading the menu, which then starts the
    /// next players search at once and clears it 2 s later.
    bool StartNextMatch = false;
    /// The first banner of the run has been shown; later scene entries show it at once.
    bool IsWasBannerShownFirstTime = false;
    /// The level scene has started once; the menu reports the game's load time only before that.
    bool IsFirstGameEnter = false;
    /// The guided level was started in this run.
    bool GameStartedFromGuideLevel = false;

    /// Raised when the banner is shown after its first-time delay.
    engine::Signal<> OnBannerWasShownFirstTime;
};

}  // namespace Corvel
