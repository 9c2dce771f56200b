/*
 * Takes the level switcher during injection, then on start looks up the race tune for the current
 * level's theme and plays it. With no level instance or no tune for the theme, it leaves the music
 * as it is.
 */
#include "app/scenes/level_music.h"

#include "app/game_music.h"
#include "engine/inject/container.h"
#include "foundation/kit/audio/music_service.h"
#include "gameplay/level/data/level_template.h"
#include "gameplay/level/switching/level_switcher.h"

namespace app {

void LevelMusic::Inject(engine::Resolver& resolver) {
    levelSwitcher = resolver.TryGet<Lumiro::LevelManagement::LevelSwitcher>();
}

void LevelMusic::OnStart() {
    if (!settings.musicService || !settings.music || !levelSwitcher || !levelSwitcher->CurrentLevelInstance())
        return;
    const auto theme = levelSwitcher->CurrentLevelTemplate().levelThemeManager.LevelTheme();
    if (const auto& tune = settings.music->Race(theme)) settings.musicService->PlayMainMusic(tune);
}

}  // namespace app
