/*
 * Checks the small pieces of state kept outside the player's record: preference flags, catalogue
 * GUIDs, the avatar library and the run-time flags object. The preference flags are reached
 * through static calls that go to whichever store object was created last and is still alive. The
 * run-time flags live on an object in the world instead, made on first request and kept across
 * scene loads.
 */
#include "foundation/template/flags/player_prefs_storage.h"

#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "foundation/kit/storage/storage_fixture.h"
#include "foundation/template/flags/app_runtime_data.h"
#include "foundation/template/flags/avatar_library.h"
#include "foundation/template/skins/skin_data.h"

namespace Corvel {
namespace {

using Flags = Brindle::fixtures::StorageFixture;

TEST_F(Flags, AKeyOfAnyValueCountsAsSetAndSettingWritesTheStoreAtOnce) {
    engine::Preferences preferences(data / engine::Preferences::FileName);
    PlayerPrefsStorage flags(preferences);
    EXPECT_FALSE(PlayerPrefsStorage::IsGuideLevelComplete());
    // Zero and "no" still count as set, because the flags test whether the key exists and ignore
    // its value.
    preferences.SetInt(PlayerPrefsStorage::GUIDE_LEVEL_COMPLETE, 0);
    preferences.SetString(PlayerPrefsStorage::GUIDE_COMPLETE, "no");
    EXPECT_TRUE(PlayerPrefsStorage::IsGuideLevelComplete());
    EXPECT_TRUE(PlayerPrefsStorage::IsGuideComplete());

    PlayerPrefsStorage::SetPlayerFinishedFirstLevel();
    PlayerPrefsStorage::SetPlayerFinishedFirstLevel();
    EXPECT_FALSE(preferences.Unsaved());
    engine::Preferences reread(data / engine::Preferences::FileName);
    EXPECT_TRUE(reread.HasKey("PlayerFinishedFirstLevel"));
    EXPECT_EQ(reread.GetInt("PlayerFinishedFirstLevel"), 1);
    // Two keys written directly plus one flag make three; the second call for the same flag adds
    // no key, and all three have reached the disk.
    EXPECT_EQ(reread.Count(), 3u);
}

TEST_F(Flags, StaticCallsGoToTheNewestLiveStore) {
    engine::Preferences first(data / "first.json"), second(data / "second.json");
    {
        PlayerPrefsStorage outer(first);
        {
            // While inner lives it receives the static calls; at the end of its block they return
            // to outer, whose file never saw the flag.
            PlayerPrefsStorage inner(second);
            PlayerPrefsStorage::SetGuideComplete();
        }
        EXPECT_FALSE(PlayerPrefsStorage::IsGuideComplete());  // back to the first store
        EXPECT_TRUE(second.HasKey("MainMenuGuideComplete"));
    }
    EXPECT_EQ(PlayerPrefsStorage::CurrentPreferences(), nullptr);
    EXPECT_FALSE(PlayerPrefsStorage::IsGuideLevelComplete());
    // With no store alive, reading gives false and setting logs one error without throwing.
    PlayerPrefsStorage::SetGuideLevelComplete();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no preference store"), std::string::npos);
}

TEST_F(Flags, CatalogueItemsGetTheirOwnGuidsAndAvatarsAreDrawnFromTheLibrary) {
    engine::Random random(1);
    // Both items draw from the same generator, one after the other, which is why their GUIDs
    // differ.
    Lumiro::Skins::SkinData a(random), b(random);
    EXPECT_NE(a.Guid, b.Guid);
    EXPECT_EQ(a.Guid.size(), 36u);
    EXPECT_EQ(a.UnlockType, ShopItemUnlockType::Money);

    AvatarLibrary library;
    EXPECT_FALSE(library.GetRandomAvatar(random).has_value());
    EXPECT_TRUE(Logged("Avatar library is empty!"));
    library.avatars = {"a", "b"};
    EXPECT_TRUE(library.GetRandomAvatar(random).has_value());
}

TEST_F(Flags, RunTimeFlagsAreOneObjectMadeOnFirstUseThatOutlivesSceneLoads) {
    auto& world = engine.GetWorld();
    world.RegisterScene("Menu", [](engine::Scene&) {});
    // HasInstance only looks; the call to Instance below is what creates the object.
    EXPECT_FALSE(AppRuntimeData::HasInstance(world));
    AppRuntimeData& flags = AppRuntimeData::Instance(world);
    EXPECT_EQ(flags.GetObject().Name(), "AppRuntimeData Auto-Generated");
    EXPECT_FALSE(flags.StartNextMatch);
    // A new object starts with false, so a value of true after the scene load shows that the old
    // one survived.
    flags.StartNextMatch = true;
    world.LoadScene("Menu");
    engine.RunFor(0.1);
    EXPECT_EQ(&AppRuntimeData::Instance(world), &flags);
    EXPECT_TRUE(AppRuntimeData::Instance(world).StartNextMatch);
}

}  // namespace
}  // namespace Corvel
