/*
 * Handlers for developer buttons, working on the level data and the save repository, which are
 * passed in or taken from the resolver at injection. A handler whose object is absent skips the
 * work that needs it. The two level raisers read a value, write it back one higher through an
 * accessor, then refresh the main menu.
 */
#include "menus/cheats/developer_functions.h"

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/storage/preferences.h"
#include "foundation/template/battle_pass/battle_pass_progress_accessor.h"
#include "foundation/template/repository/profile_accessor.h"
#include "foundation/template/repository/user_repository.h"
#include "gameplay/level/data/global_levels_data.h"
#include "menus/main_menu/main_menu_view.h"

namespace Lumiro {

DeveloperFunctions::DeveloperFunctions(Links l) : links(l), view(links.mainMenuView) {}

void DeveloperFunctions::Inject(engine::Resolver& resolver) {
    // Links that were passed in win; the resolver is asked just for the null ones. A link can
    // still be null afterwards, hence the checks in the handlers.
    if (!links.globalLevelsData)
        links.globalLevelsData = resolver.TryGet<LevelManagement::GlobalLevelsData>();
    if (!links.userRepository) links.userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
}

void DeveloperFunctions::OpenAllLevels() {
    if (links.globalLevelsData) links.globalLevelsData->OpenAllLevels();
}

void DeveloperFunctions::ResetData() {
    if (links.userRepository) links.userRepository->Reset();
    engine::Preferences& preferences = GetEngine().GetPreferences();
    // This runs even without a repository. The save comes before the quit, and its result is
    // dropped, so a failed save does not stop the game from closing.
    preferences.DeleteAll();
    (void)preferences.Save();
    GetEngine().Quit();
}

void DeveloperFunctions::AddLevel() {
    if (!links.userRepository) return;
    auto& profile = links.userRepository->Profile();
    profile.SetLevel(profile.Level() + 1);
    RefreshMenu();
}

void DeveloperFunctions::AddBattlePassLevel() {
    if (!links.userRepository) return;
    auto& pass = links.userRepository->BattlePassProgress();
    pass.SetBattlePassLevel(pass.BattlePassLevel() + 1);
    RefreshMenu();
}

void DeveloperFunctions::RefreshMenu() {
    if (MainMenuView* menu = view.Get()) menu->Refresh();
}

}  // namespace Lumiro
