/*
 * Renders one sample interface at several screen shapes and saves a picture of each for a person
 * to look at. BuildSampleScreen fills a scene through the builder. The test then draws the scene
 * on the GPU, writes the picture and checks by numbers a single point of the layout, that the coin
 * button stays near the top right corner.
 */
#include <gtest/gtest.h>

#include "engine/render/gpu_test_scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"

namespace engine {
namespace {

/// A settings screen as the builder reads: a title bar, a panel with toggles, a text field, a drop-down,
/// a scrolling list and buttons, a coin counter in the top right corner.
void BuildSampleScreen(Scene& scene) {
    UiBuilder ui(scene);
    ui.Canvas("MenuCanvas");
    // The anchors span the parent's whole width, so a width of 0 adds nothing to it; the pivot on
    // the top edge makes the bar hang down from there.
    auto& top =
        ui.Panel("TopBar").Anchors({0.f, 1.f}, {1.f, 1.f}).Pivot({0.5f, 1.f}).Size(0, 140).Position(0, 0);
    top.Color(Color::Hex(0x3b2a78ff));
    // The flexible spacer takes the spare width and so pushes the coin button to the right end.
    // Up() steps back out of the spacer, which makes the button a child of the row; the test's
    // lookup path relies on that.
    top.Row()
        .Padding({40, 40, 20, 20})
        .ChildAlignment(Anchor::Left)
        .Label("Lumiro")
        .FontSize(72)
        .Width(520)
        .Empty("Spacer")
        .Flexible()
        .Up()
        .Button("CoinsButton", "1 250")
        .Width(300)
        .Height(96)
        .Color(Color::Hex(0xffc93cff));

    auto& panel = ui.Panel("Settings").Anchor(Anchor::Center).Size(900, 720).Position(-260, -40);
    panel.Column()
        .Spacing(24)
        .Padding(40)
        .Label("Settings")
        .FontSize(64)
        .Toggle("MusicToggle", "Music", true)
        .Toggle("SoundToggle", "Sound")
        .TextField("NameField", "Your nickname")
        .Dropdown("LanguageDropdown", {"English", "Русский", "日本語"})
        .Button("CloseButton", "Close")
        .Color(Color::Hex(0xff6b6bff));

    auto& list = ui.Panel("Rewards").Anchor(Anchor::Center).Size(560, 720).Position(520, -40);
    list.Color(Color::Hex(0x2f9e8fff));
    auto& content = list.Column().Padding(24).Label("Season rewards").FontSize(44).ScrollView("RewardList");
    // Levels 3, 6, 9 and 12 get the first colour, the others the second.
    for (int i = 1; i <= 12; ++i) {
        content.Button("Reward" + std::to_string(i), "Level " + std::to_string(i))
            .Width(480)
            .Color(i % 3 == 0 ? Color::Hex(0xff9f43ff) : Color::Hex(0x7bd3f7ff));
    }
}

// The parameter is the screen's width and height in pixels.
class UiScreenshot : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(UiScreenshot, SampleScreenAtScreenShape) {
    auto [w, h] = GetParam();
    gputest::GpuTestScene scene(w, h);
    if (!scene.Ok()) GTEST_SKIP() << scene.Why();
    scene.AddCamera(static_cast<float>(h), {0.f, 0.f}, Color::Hex(0x8fd3ffff));
    BuildSampleScreen(scene.GetScene());
    scene.Frame();
    Image shot = scene.Frame();
    std::string path =
        gputest::GpuTestScene::Save(shot, "ui_sample_" + std::to_string(w) + "x" + std::to_string(h));
    SUCCEED() << path;

    // The coin button keeps to the top right corner on every screen shape.
    Object* coins = scene.engine.GetWorld().FindObject("MenuCanvas/TopBar/Row/CoinsButton");
    ASSERT_NE(coins, nullptr);
    // Pixels counted from the top left: at a width of 1280 the button's right edge must lie beyond
    // 1220, and its top edge below the top of the screen.
    Rect r = coins->Get<RectTransform>()->ScreenRect();
    EXPECT_LT(static_cast<float>(w) - r.max.x, 60.f);
    EXPECT_GT(r.min.y, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, UiScreenshot,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768},
                                           std::pair{2560, 1080}));

}  // namespace
}  // namespace engine
