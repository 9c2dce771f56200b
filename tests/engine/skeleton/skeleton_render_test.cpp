// Skeletons and particles drawn on real pixels: 320 x 180 pixels with a camera 180 world units tall, so
// one world unit is one pixel and world (0, 0) is the centre of the picture.
#include <gtest/gtest.h>

#include "engine/animator/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/art_library.h"
#include "engine/render/gpu_test_scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/skeleton/triangle_list_graphic.h"
#include "engine/skeleton/triangle_list_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"

namespace engine {
namespace {

using gputest::GpuTestScene;

constexpr std::uint32_t Red = 0xff0000ffu, Green = 0x00ff00ffu, Black = 0x000000ffu;

int Px(float x) {
    return static_cast<int>(x + 160.f);
}
int Py(float y) {
    return static_cast<int>(90.f - y);
}

// A body 40 x 20 on the root and a head 10 x 10 on a neck bone 30 units to the right; the head's slot
// is additive in the "glow" skin part.
constexpr const char* Figure = R"({
  "bones": [ { "name": "root" }, { "name": "neck", "parent": "root", "x": 30 } ],
  "slots": [ { "name": "body", "bone": "root", "attachment": "body" },
             { "name": "head", "bone": "neck", "attachment": "head" } ],
  "skins": [ { "name": "default", "attachments": {
               "body": { "body": { "picture": "test/red", "width": 40, "height": 20 } },
               "head": { "head": { "picture": "test/green", "width": 10, "height": 10 } } } } ],
  "animations": { "nod": { "bones": { "neck": { "translate": [ { "time": 0, "x": 0, "y": 0 },
                                                               { "time": 1, "x": 0, "y": 40 } ] } } } }
})";

struct SkeletonPixels : ::testing::Test {
    GpuTestScene scene{320, 180};
    void SetUp() override {
        if (!scene.Ok()) GTEST_SKIP() << scene.Why();
        scene.AddCamera(180.f);
        Solid("test/red", Red);
        Solid("test/green", Green);
    }
    void Solid(const std::string& name, std::uint32_t rgba) {
        Image image(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) image.Set(x, y, rgba);
        scene.GetRenderer().Art().AddSprite(name, image, 1.f);
    }
};

TEST_F(SkeletonPixels, SkeletonsDrawTheirAttachmentsWhereTheirBonesAre) {
    Object& o = scene.GetScene().CreateObject("figure");
    o.SetPosition(Vec2(-40.f, 0.f));
    auto& figure = o.Add<SkeletonAnimation>(ParseSkeletonData(Figure, "figure.skeleton.json"));
    o.Add<TriangleListRenderer>();
    Image first = scene.Frame();
    EXPECT_PIXEL(first, Px(-40.f), Py(0.f), Red);
    EXPECT_PIXEL(first, Px(-10.f), Py(0.f), Green);
    EXPECT_PIXEL(first, Px(-10.f), Py(20.f), Black);

    // Mirrored by its object, the head is on the left; the animation lifts it.
    o.SetLocalScale(Vec2(-1.f, 1.f));
    figure.SetAnimation("nod", false);
    figure.GetState().Update(0.5f);
    Image second = scene.Frame(0.f);
    EXPECT_PIXEL(second, Px(-70.f), Py(20.f), Green);
    EXPECT_PIXEL(second, Px(-70.f), Py(0.f), Black);
    GpuTestScene::Save(second, "skeleton_mirrored");

    // The tint of the whole skeleton reaches the pixels (half-transparent over black).
    figure.GetSkeleton().color = Color{1.f, 1.f, 1.f, 0.5f};
    figure.Pose();
    Image third = scene.Frame(0.f);
    EXPECT_PIXEL(third, Px(-40.f), Py(0.f), 0x800000ffu);
}

TEST_F(SkeletonPixels, AdditiveSlotsAddToWhatIsBehind) {
    auto data = ParseSkeletonData(R"({
      "bones": [ { "name": "root" } ],
      "slots": [ { "name": "body", "bone": "root", "attachment": "body" },
                 { "name": "glow", "bone": "root", "attachment": "glow", "blend": "additive" } ],
      "skins": [ { "name": "default", "attachments": {
                   "body": { "body": { "picture": "test/red", "width": 40, "height": 20 } },
                   "glow": { "glow": { "picture": "test/green", "x": 20, "width": 20, "height": 20 } } } } ]
    })",
                                  "glow.skeleton.json");
    Object& o = scene.GetScene().CreateObject("glowing");
    o.Add<SkeletonAnimation>(data);
    o.Add<TriangleListRenderer>();
    Image image = scene.Frame();
    EXPECT_PIXEL(image, Px(-10.f), Py(0.f), Red);
    EXPECT_PIXEL(image, Px(15.f), Py(0.f), 0xffff00ffu);  // red and green add up to yellow
    EXPECT_PIXEL(image, Px(25.f), Py(0.f), Green);
}

TEST_F(SkeletonPixels, ParticlesDrawAsQuadsAndAnimatorsTintSprites) {
    ParticleSettings puff;
    puff.startSpeed = 0.f;
    puff.startSize = 12.f;
    puff.rateOverTime = 0.f;
    puff.picture = "test/green";
    puff.shape.type = ParticleShapeType::Point;
    puff.bursts = {{.time = 0.f, .minCount = 1, .maxCount = 1}};
    Object& fx = scene.GetScene().CreateObject("fx");
    fx.SetPosition(Vec2(50.f, 30.f));
    fx.Add<ParticleSystem>(puff);
    fx.Add<TriangleListRenderer>();

    Object& lamp = scene.GetScene().CreateObject("lamp");
    lamp.SetPosition(Vec2(-50.f, -30.f));
    lamp.SetLocalScale(Vec2(10.f, 10.f));
    lamp.Add<SpriteRenderer>(scene.GetRenderer().Art().White());
    auto dim = std::make_shared<AnimationClip>("dim");
    dim->Linear("", "color.g", {{0.f, 1.f}, {1.f, 0.f}}).Linear("", "color.b", {{0.f, 1.f}, {1.f, 0.f}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Dim", dim);
    auto& animator = lamp.Add<Animator>(controller);
    animator.Update(1.f);

    Image image = scene.Frame();
    EXPECT_PIXEL(image, Px(50.f), Py(30.f), Green);
    EXPECT_PIXEL(image, Px(50.f), Py(40.f), Black);
    EXPECT_PIXEL(image, Px(-50.f), Py(-30.f), Red);
    GpuTestScene::Save(image, "particles_and_animator");
}

TEST_F(SkeletonPixels, SkeletonsAndParticlesShowInsideCanvasesAndTheirMasks) {
    UiBuilder ui{scene.GetScene()};
    CanvasSettings canvasSettings;
    canvasSettings.scaling = CanvasScaling::ConstantPixelSize;  // one canvas unit a pixel
    auto& canvas = ui.Canvas("Canvas", canvasSettings);
    // A window 44 wide centred on the screen shows the body (40 wide) and clips the head (30 to the right).
    auto& window = canvas.Empty("Window").Anchor(Anchor::Center).Size(44.f, 100.f).Mask();
    auto& place = window.Empty("Place").Anchor(Anchor::Center).Size(10.f, 10.f);
    auto& figure =
        place.GetObject().Add<SkeletonAnimation>(ParseSkeletonData(Figure, "figure.skeleton.json"));
    place.GetObject().Add<TriangleListGraphic>(TriangleListGraphic::Settings{.scale = 1.f});
    // Sparks over a card, left of the window.
    ParticleSettings sparks;
    sparks.startSpeed = 0.f;
    sparks.startSize = 0.1f;  // world units: 10 canvas units at the graphic's usual scale
    sparks.rateOverTime = 0.f;
    sparks.picture = "test/green";
    sparks.shape.type = ParticleShapeType::Point;
    sparks.bursts = {{.time = 0.f, .minCount = 1, .maxCount = 1}};
    auto& card = canvas.Empty("Card").Anchor(Anchor::Center).Size(10.f, 10.f).Position(-100.f, 40.f);
    card.GetObject().Add<ParticleSystem>(sparks);
    card.GetObject().Add<TriangleListGraphic>();

    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, Red);
    EXPECT_PIXEL(shot, 185, 90, Black);  // the head is outside the window
    EXPECT_PIXEL(shot, 60, 50, Green);
    figure.GetSkeleton().FindBone("neck")->position = {10.f, 0.f};
    figure.Pose();  // no track plays, so the moved bone stays where it was put
    shot = scene.Frame(0.f);
    EXPECT_PIXEL(shot, 170, 90, Green);
    GpuTestScene::Save(shot, "skeleton_in_canvas");
}

}  // namespace
}  // namespace engine
