/*
 * Gathers the tests of several small helpers and components. The first ones call plain functions
 * on lists, strings and random numbers; the later ones need an engine, where a component is added
 * to an object and its effect on preferences, sprites or rotation is read back. For those the
 * order of steps matters, since the components act when they are added or enabled, or as frames
 * run.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "foundation/kit/kit_fixture.h"
#include "foundation/utilities/components/frame_rate_manager.h"
#include "foundation/utilities/components/sprite_renderer_anti_flipper.h"
#include "foundation/utilities/components/transform_rotation_fixer.h"
#include "foundation/utilities/list_extensions.h"
#include "foundation/utilities/random_utilities.h"
#include "foundation/utilities/sprite_utilities.h"
#include "foundation/utilities/string_utils.h"

namespace Lumiro::Utilites {
namespace {

using Brindle::testing_support::TempFolder;

TEST(ListExtensions, RemovesEveryOccurrenceOfWhatTheOtherListsHold) {
    std::vector<int> list{1, 2, 2, 3};
    std::vector<int> twos{2};
    // Both 2s go: the values of the other lists are removed wherever they occur, and repeats as
    // such are not looked for.
    ListExtensions::RemoveAllDuplicates(&list, {&twos});
    EXPECT_EQ(list, (std::vector<int>{1, 3}));

    std::vector<int> unchanged{1, 2, 2, 3};
    ListExtensions::RemoveAllDuplicates<int>(&unchanged, {});
    ListExtensions::RemoveAllDuplicates<int>(&unchanged, {nullptr});
    // Neither an empty set of lists nor one with just a null entry removes anything, so the
    // repeated 2 stays.
    EXPECT_EQ(unchanged, (std::vector<int>{1, 2, 2, 3}));
    std::vector<int> threes{3, 3}, ones{1};
    // The null entry stands between two real lists to show that it is skipped and does not end the
    // work: both the 3 and the 1 are gone afterwards.
    ListExtensions::RemoveAllDuplicates(&unchanged, {&threes, nullptr, &ones});
    EXPECT_EQ(unchanged, (std::vector<int>{2, 2}));
    ListExtensions::RemoveAllDuplicates<int>(nullptr, {&ones});  // a missing list is left alone
}

TEST(StringUtils, FindsTheFirstNumberOfAPriceAndWhatFollows) {
    struct Case {
        const char* text;
        float number;
        const char* currency;
    };
    // A comma or a point may separate the decimals if a digit follows; in "7." none does, so the
    // point belongs to the rest. A space ends the number, which turns "1 234,00 zl" into 1 with
    // the rest "234,00 zl". The currency is what follows the number, trimmed, so the sign in
    // "$1.99" is not reported.
    for (Case c :
         {Case{"4,99 EUR", 4.99f, "EUR"}, Case{"$1.99", 1.99f, ""}, Case{"price 12,5 and 3", 12.5f, "and 3"},
          Case{"no digits", 0.f, ""}, Case{"", 0.f, ""}, Case{"7.", 7.f, "."},
          Case{"1 234,00 zl", 1.f, "234,00 zl"}, Case{"  19  USD  ", 19.f, "USD"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(Lumiro::StringUtils::ParseFloatFromString(c.text), c.number);
        EXPECT_EQ(Lumiro::StringUtils::GetCurrencyFromString(c.text), c.currency);
    }
}

TEST(RandomUtilities, ColoursAreOpaqueAndFollowTheSeed) {
    // Two generators with one seed give the same values, so the second predicts what the first was
    // asked for.
    engine::Random a(7), b(7);
    engine::Color c = RandomUtilities::GetRandomColor(a);
    EXPECT_EQ(c.a, 1.f);
    // The checks draw from "b" one after another and so also fix the order: red, green, blue, one
    // value each.
    EXPECT_FLOAT_EQ(c.r, b.Value());
    EXPECT_FLOAT_EQ(c.g, b.Value());
    EXPECT_FLOAT_EQ(c.b, b.Value());
}

using UtilityComponentsTest = Brindle::testing_support::EngineFixture;

TEST_F(UtilityComponentsTest, SpritesLoadFromPictureFilesOnly) {
    TempFolder folder;
    engine::Image image(4, 2, 0xff0000ffu);
    ASSERT_TRUE(engine::SavePng(image, (folder.path / "avatar.png").string()));
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // it is loaded.
    std::ofstream(folder.path / "broken.png") << "not a picture";
    engine::ArtLibrary& art = engine.GetRenderer().Art();
    engine::SpriteRef sprite = Lumiro::SpriteUtilities::LoadSpriteFromFile(art, folder.path / "avatar.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pivot, engine::Vec2(0.5f));
    // A file that cannot be decoded and one that does not exist both give null, not an exception.
    EXPECT_EQ(Lumiro::SpriteUtilities::LoadSpriteFromFile(art, folder.path / "broken.png"), nullptr);
    EXPECT_EQ(Lumiro::SpriteUtilities::LoadSpriteFromFile(art, folder.path / "missing.png"), nullptr);
}

TEST_F(UtilityComponentsTest, TheFrameRateFollowsHighFpsOn) {
    struct Case {
        std::optional<int> stored;
        int rate;
    };
    // Without a stored value the high rate is used, which is the display's own 120. A stored 1
    // does the same, while 0 and 2 both give 30.
    for (Case c : {Case{std::nullopt, 120}, Case{1, 120}, Case{0, 30}, Case{2, 30}}) {
        engine::Preferences& preferences = engine.GetPreferences();
        preferences.DeleteAll();
        if (c.stored) preferences.SetInt(FrameRateManager::HighFpsKey, *c.stored);
        (void)preferences.Save();
        int target = 0;
        world.ActiveScene().CreateObject("fps").Add<FrameRateManager>(
            FrameRateManager::Display{[] { return 120; }, [&](int fps) { target = fps; }});
        EXPECT_EQ(target, c.rate);
        // The fallback of -1 is none of the expected values, so a key that was not written would
        // be noticed. On a first start the component writes 1.
        EXPECT_EQ(preferences.GetInt(FrameRateManager::HighFpsKey, -1), c.stored.value_or(1));
        EXPECT_EQ(preferences.Unsaved(), !c.stored);  // written on a first start, not saved
    }
    // The tests leave no key behind in the saved preferences.
    engine.GetPreferences().DeleteAll();
    (void)engine.GetPreferences().Save();
}

TEST_F(UtilityComponentsTest, TheAntiFlipperFlipsAtZeroOrNegativeScaleOnEachEnable) {
    engine::Object& view = world.ActiveScene().CreateObject("view");
    auto& sprite = view.CreateChild("body").Add<engine::SpriteRenderer>();
    // Switched off before the component is added, so that the loop decides when it is enabled, and
    // its list of sprites is filled by then.
    view.SetActive(false);
    auto& flipper = view.Add<SpriteRendererAntiFlipper>();
    flipper.flippingSpriteRenderers.emplace_back(sprite);
    for (float x : {0.f, -1.f, 2.f}) {
        SCOPED_TRACE(x);
        view.SetLocalScale(engine::Vec2(x, 1.f));
        view.SetActive(true);
        // Zero counts as flipped. The last scale, 2, follows two flipped ones and shows that the
        // flag is also taken back.
        EXPECT_EQ(sprite.GetSettings().flipX, x <= 0.f);
        // Ends the pass disabled; otherwise the next SetActive(true) would change nothing and
        // cause no new enable.
        view.SetActive(false);
    }
}

TEST_F(UtilityComponentsTest, TheRotationFixerHoldsTheWorldRotation) {
    engine::Object& arm = world.ActiveScene().CreateObject("arm");
    engine::Object& label = arm.CreateChild("label");
    label.SetRotation(10.f);
    // Without settings the fixer holds the rotation that the object already has, so the 10 degrees
    // are set first.
    label.Add<TransformRotationFixer>();
    engine::Object& other = arm.CreateChild("other");
    other.Add<TransformRotationFixer>(TransformRotationFixer::Settings{engine::Vec3(0.f, 0.f, 45.f), false});
    // One frame runs before the arm turns, so the fixers have seen the unturned state.
    Frame();
    arm.SetRotation(30.f);
    Frame();
    // The arm's turn of 30 would otherwise carry the label to 40 degrees and "other" to 30.
    EXPECT_NEAR(label.Rotation(), 10.f, 1e-3f);
    EXPECT_NEAR(other.Rotation(), 45.f, 1e-3f);
}

}  // namespace
}  // namespace Lumiro::Utilites
