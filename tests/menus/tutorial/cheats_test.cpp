// The developer controls change saved data only through the repository and never need a character.
#include <gtest/gtest.h>

#include "../menus_fixture.h"
#include "engine/storage/preferences.h"
#include "engine/ui/toggle.h"
#include "foundation/template/repository/profile_accessor.h"
#include "gameplay/character/character_provider.h"
#include "menus/cheats/checkpoints_view.h"
#include "menus/cheats/developer_functions.h"

namespace menus_test {
namespace {

using CheatsTest = MenusFixture;

// Both actions are judged by what the repository and the preferences hold afterwards, not by
// anything the component returns.
TEST_F(CheatsTest, ResetLeavesNoPreferenceAndAddLevelRaisesTheLevelByOne) {
    auto& functions = Scene()
                          .CreateObject("Developer")
                          .Add<Lumiro::DeveloperFunctions>(
                              Lumiro::DeveloperFunctions::Links{.userRepository = repository.get()});
    Frame();
    // Level 5 differs from the level 1 expected after a reset, so the test can see both the step
    // to 6 and the later drop to 1.
    repository->Profile().SetLevel(5);
    functions.AddLevel();
    EXPECT_EQ(repository->Profile().Level(), 6);

    // Both flags are set first; otherwise the checks below would also pass for a reset that left
    // preferences alone.
    Corvel::PlayerPrefsStorage::SetGuideLevelComplete();
    Corvel::PlayerPrefsStorage::SetPlayerFinishedFirstLevel();
    functions.ResetData();
    EXPECT_EQ(repository->Profile().Level(), 1);
    EXPECT_FALSE(Corvel::PlayerPrefsStorage::IsGuideLevelComplete())
        << "the next start plays the guide again";
    // Asks for the key itself, so a reset that merely stored false would fail here.
    EXPECT_FALSE(engine->GetPreferences().HasKey(Corvel::PlayerPrefsStorage::PLAYER_FINISHED_FIRST_LEVEL));
}

// The provider exists but is given no character, so the activator has to cope with that absence.
TEST_F(CheatsTest, ImmortalitySwitchWithoutACharacterDoesNothing) {
    engine::Object& toggleObject = Element("Toggle");
    auto& toggle = toggleObject.Add<engine::Toggle>();
    auto& provider = Scene().CreateObject("Characters").Add<Lumiro::Character::CharacterProvider>();
    auto& activator =
        Scene().CreateObject("Hacks").Add<Lumiro::UI::Hacks::ImmortalityActivator>(&toggle, &provider);
    Frame();
    EXPECT_FALSE(activator.Enabled());
    toggle.SetIsOn(true);
    // Called directly as well, so the handler runs even if the toggle does not pass the change on
    // to a disabled component.
    activator.OnToggle(true);
    Frame();
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace menus_test
