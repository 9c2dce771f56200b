#include "engine/render/art_library.h"

#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/render/gpu_device.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The sample pictures of assets/art/test, rasterised by the build at twice their drawn size.
struct ArtLibraryTest : ::testing::Test {
    ArtLibrary art{CreateNullDevice()};
};

TEST_F(ArtLibraryTest, LoadsByNameWithTheManifestsScaleBordersAndPivot) {
    EXPECT_EQ(art.ArtScale(), 2.f);
    SpriteRef ball = art.GetSprite("test/ball");
    EXPECT_EQ(ball->pixelSize, Vec2(200.f));
    EXPECT_EQ(ball->WorldSize(), Vec2(1.f));  // 100 drawing units are one world unit
    EXPECT_FALSE(ball->placeholder);
    EXPECT_EQ(art.GetSprite("test/panel")->border, Vec4(56.f));  // 28 drawing units at scale 2
    EXPECT_EQ(art.GetSprite("test/ball"), ball) << "loaded once";
    EXPECT_TRUE(art.Exists("test/star"));
    EXPECT_FALSE(art.Exists("test/nothing"));
    // Sprites of one atlas page share its texture; their rectangles do not overlap.
    SpriteRef star = art.GetSprite("test/star");
    EXPECT_EQ(star->texture, ball->texture);
    Rect a{ball->uvMin, ball->uvMax}, b{star->uvMin, star->uvMax};
    EXPECT_FALSE(a.Overlaps(b));
}

TEST_F(ArtLibraryTest, ReleasesWhatNothingHolds) {
    EXPECT_EQ(art.Preload("test"), 5);
    EXPECT_EQ(art.PageCount(), 1);
    SpriteRef kept = art.GetSprite("test/ball");
    TextureRef background = art.GetTexture("test/tile");
    EXPECT_EQ(art.ReleaseUnused(), 4u);  // the four other sprites
    EXPECT_EQ(art.SpriteCount(), 1u);
    EXPECT_EQ(art.PageCount(), 1);
    background.reset();
    kept.reset();
    EXPECT_EQ(art.ReleaseUnused(), 2u);
    EXPECT_EQ(art.PageCount(), 0) << "the page went with its last sprite";
    // Loading again works and packs a fresh page.
    EXPECT_FALSE(art.GetSprite("test/ball")->placeholder);
    EXPECT_EQ(art.PageCount(), 1);
}

TEST_F(ArtLibraryTest, LargePicturesGetATextureOfTheirOwn) {
    Image wide(1500, 10, 0xffffffffu);
    SpriteRef sprite = art.AddSprite("wide", wide);
    EXPECT_EQ(sprite->texture->Width(), 1500);
    EXPECT_EQ(sprite->uvMin, Vec2(0.f));
    EXPECT_EQ(sprite->uvMax, Vec2(1.f));
    EXPECT_EQ(art.PageCount(), 0);
}

TEST(ArtRelease, AfterASceneLoadTheOldScenesArtIsFreed) {
    SimulatedClock clock;
    Engine engine(clock);
    World& world = engine.GetWorld();
    world.RegisterScene("stars", [](Scene& scene) {
        scene.CreateObject("camera").Add<Camera>();
        scene.CreateObject("star").Add<SpriteRenderer>(std::string_view("test/star"));
    });
    world.RegisterScene("empty", [](Scene&) {});
    world.LoadScene("stars");
    engine.RunFrame(0.016);
    engine.RunFrame(0.016);  // drawn once: loaded
    ArtLibrary& art = engine.GetRenderer().Art();
    EXPECT_EQ(art.SpriteCount(), 1u);
    world.LoadScene("empty");
    engine.RunFrame(0.016);
    EXPECT_EQ(art.SpriteCount(), 0u);
    EXPECT_EQ(art.PageCount(), 0);
}

TEST(SpriteSets, FollowTheThemeWithAFallback) {
    SimulatedClock clock;
    Engine engine(clock);
    ArtLibrary& art = engine.GetRenderer().Art();
    art.RegisterSpriteSet("platform", "forest", "test/tile");
    art.RegisterSpriteSet("platform", "desert", "test/panel");
    art.RegisterSpriteSet("platform", "", "test/ball");
    auto& renderer = engine.GetWorld().ActiveScene().CreateObject("platform").Add<SpriteRenderer>();
    renderer.SetSpriteSet("platform");
    EXPECT_EQ(renderer.GetSprite()->name, "test/ball");
    art.SetTheme("forest");
    EXPECT_EQ(renderer.GetSprite()->name, "test/tile");
    art.SetTheme("desert");
    EXPECT_EQ(renderer.GetSprite()->name, "test/panel");
    art.SetTheme("ice");
    EXPECT_EQ(renderer.GetSprite()->name, "test/ball");
    // A set with no picture for the theme and no fallback logs once and shows the placeholder.
    auto errors = engine.GetLog().Count(LogKind::Error);
    art.RegisterSpriteSet("gate", "forest", "test/star");
    renderer.SetSpriteSet("gate");
    EXPECT_TRUE(renderer.GetSprite()->placeholder);
    EXPECT_EQ(engine.GetLog().Count(LogKind::Error), errors + 1);
}

}  // namespace
}  // namespace engine
