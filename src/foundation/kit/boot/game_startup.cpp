/*
 * Turns the boot scene's first frame into a running boot: the configuration's Start goes to the
 * engine's scheduler as a task, and OnStart returns without waiting for it.
 */
#include "foundation/kit/boot/game_startup.h"

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Brindle {

namespace {
// Holds the configuration for as long as its Start runs.
engine::Task<> RunBoot(std::shared_ptr<GameConfig> game) {
    engine::Task<> start = game->Start();
    co_await start;
}
}  // namespace

void GameStartup::OnStart() {
    engine::Log::Info("<color=#00FF00>GameStartup...</color>");
    GetWorld().KeepAcrossScenes(GetObject());
    if (TextLabel* label = settings.versionText.Get()) label->SetText("Version: " + settings.version);
    // Without a configuration the object is still kept and the version still shown; just the boot
    // is skipped.
    if (!settings.game) {
        engine::Log::Error("GameStartup has no game configuration: nothing to start");
        return;
    }
    GetEngine().GetScheduler().Start(RunBoot(settings.game), "GameStartup");
}

}  // namespace Brindle
