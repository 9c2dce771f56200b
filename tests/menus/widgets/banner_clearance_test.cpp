// The strip a menu screen keeps free for the banner, on every screen shape.
#include <gtest/gtest.h>

#include <cmath>

#include "../menus_fixture.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "menus/widgets/banner_clearance.h"

namespace menus_test {
namespace {

using Lumiro::UI::BannerClearance;

TEST(BannerClearanceSize, FollowsTheBannersShareOfTheScreenAndNeverFallsBelowTheMinimum) {
    const BannerClearance::Settings settings{.minimum = 170.f, .gap = 16.f};
    struct Case {
        float width, height;
        float expected;
    };
    // 16:9 keeps the minimum (the banner is 152 units); 4:3 and a tall phone need more.
    for (Case c : {Case{1920, 1080, 170}, Case{1280, 720, 170}, Case{2520, 1080, 170}, Case{1024, 768, 219},
                   Case{720, 1280, 496}}) {
        float scale = std::min(c.width / 1920.f, c.height / 1080.f);
        EXPECT_EQ(BannerClearance::Clearance(c.height, scale, 0.14f, settings), c.expected)
            << c.width << "x" << c.height;
    }
    EXPECT_EQ(BannerClearance::Clearance(0.f, 1.f, 0.14f, settings), 170.f) << "no screen yet";
}

struct BannerClearanceTest : MenusFixture {
    /// The bottom edge of `element` on the screen against the banner's top edge, in pixels.
    static float Gap(engine::Object& element, float screenHeight) {
        float bannerTop = std::floor((1.f - 0.14f) * screenHeight);
        return bannerTop - element.Get<engine::RectTransform>()->ScreenRect().max.y;
    }
};

TEST_F(BannerClearanceTest, AButtonOnTheAreasBottomStaysAboveTheBannerAsTheWindowChangesShape) {
    engine::Object& area = Element("BannerSafeArea");
    area.Get<engine::RectTransform>()->Stretch();
    area.Add<BannerClearance>(BannerClearance::Settings{.minimum = 0.f});
    engine::Object& button = Element("PlayButton", {600.f, 180.f}, &area);
    button.Get<engine::RectTransform>()->SetAnchor(engine::Anchor::BottomRight);
    // A part anchored to the screen's bottom directly, raised instead of inset.
    engine::Object& cat = Element("CatStage", {700.f, 640.f});
    cat.Get<engine::RectTransform>()->SetAnchor(engine::Anchor::Bottom);
    cat.Add<BannerClearance>(BannerClearance::Settings{.minimum = 0.f, .above = 0.f});

    for (auto [w, h] :
         {std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{720, 1280}, std::pair{2520, 1080}}) {
        engine->GetRenderer().SetTargetSize(w, h);
        Frame();
        Frame();
        float gap = Gap(button, static_cast<float>(h));
        EXPECT_GE(gap, 0.f) << "the button is under the banner at " << w << "x" << h;
        EXPECT_LT(gap, 20.f) << "the strip is far taller than the banner at " << w << "x" << h;
        EXPECT_FLOAT_EQ(Gap(cat, static_cast<float>(h)), gap) << w << "x" << h;
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace menus_test
