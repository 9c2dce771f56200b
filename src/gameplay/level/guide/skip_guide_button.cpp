/*
 * Records the guide as done and then changes scene, in that order, so the flags are already set
 * when the next scene starts to load.
 */
#include "gameplay/level/guide/skip_guide_button.h"

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/storage/preferences.h"
#include "foundation/kit/scenes/scene_service.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "foundation/template/repository/user_repository.h"

namespace Lumiro {

void SkipGuideButton::Inject(engine::Resolver& resolver) {
    sceneService = resolver.TryGet<Brindle::SceneService>();
    userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
}

void SkipGuideButton::OnButtonClick() {
    // Skipped when no profile is loaded; the flags below are set either way.
    if (userRepository && userRepository->HasData()) userRepository->Profile().SetLevel(1);
    Corvel::PlayerPrefsStorage::SetGuideLevelComplete();
    Corvel::PlayerPrefsStorage::SetGuideComplete();
    Corvel::PlayerPrefsStorage::SetPlayerFinishedFirstLevel();
    // The save's result is dropped, so a failed write does not keep the player from leaving.
    if (engine::Preferences* preferences = Corvel::PlayerPrefsStorage::CurrentPreferences())
        (void)preferences->Save();
    if (sceneService && sceneData) {
        sceneService->LoadScene(sceneData);
    } else {
        engine::Log::Error("SkipGuideButton: no scene service or scene to load");
    }
}

}  // namespace Lumiro
