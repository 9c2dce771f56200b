/*
 * Loads the gallery map through the registry, loader and builder into a GPU test scene, then moves
 * one camera along the row and saves an image at each stop. The list of missing pictures is read
 * at the end, after all stretches have been drawn at all moments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/inject/container.h"
#include "engine/render/art_library.h"
#include "engine/render/gpu_test_scene.h"
#include "engine/scene/world.h"
#include "gameplay/level/data/level_map_types.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/level/map/standard_map_types.h"
#include "gameplay/level/map/tiled_map_loader.h"
#include "gameplay/objects/map/object_map_types.h"
#include "gameplay/objects/pools/object_pool_provider.h"

namespace Lumiro::Objects::testing {
namespace {

// The gallery drawn in motion, a stretch at a time, at three moments: screenshots to look at (saved in
// $LUMIRO_SCREENSHOT_DIR), and a check that every object's picture was found.
TEST(GalleryLookTest, EveryObjectIsDrawnFromItsOwnPicture) {
    engine::gputest::GpuTestScene gpu(960, 540);
    // Without a usable GPU scene the test is skipped with the reason, not failed.
    if (!gpu.Ok()) GTEST_SKIP() << gpu.Why();
    LevelManagement::MapTypeRegistry registry;
    // The loader and the builder share this registry, so all three sets of types are registered
    // before the map is loaded.
    LevelManagement::RegisterStandardMapTypes(registry);
    LevelManagement::RegisterLevelMapTypes(registry);
    RegisterObjectMapTypes(registry);
    const auto map = LevelManagement::TiledMapLoader(registry).Load(
        (std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/levels/gallery.tmx").string());
    engine::World& world = gpu.engine.GetWorld();
    engine::Container container(nullptr, "the gallery");
    container.SetWorld(&world);
    engine::Object& systems = gpu.GetScene().CreateObject("Systems");
    auto& pools = systems.Add<ObjectPoolProvider>();
    // The pools have to be bound before the level is injected below.
    container.Bind<ObjectPoolProvider>().FromInstance(pools);
    {
        // The scope spans both building and injecting, and closes before the first frame runs.
        engine::World::BuildScope scope(world);
        engine::Object& level = gpu.GetScene().CreateObject("Level");
        LevelManagement::LevelMapBuilder(registry).Build(map, level);
        container.Inject(level);
    }
    engine::Camera& camera = gpu.AddCamera(8.f, {0.f, 0.f}, engine::Color::Hex(0x1b1f33ff));
    const float stretches[] = {8.f, 22.f, 36.f, 50.f, 64.f, 78.f, 92.f, 104.f};
    int shot = 0;
    // These are points on the engine's own clock, in rising order; frames run until each is
    // reached and time is never set back.
    for (double moment : {0.4, 2.6, 5.3}) {
        while (gpu.engine.GetTime().time < moment) gpu.Frame();
        for (float x : stretches) {
            camera.GetObject().SetPosition(engine::Vec2(x, 4.5f));
            // A frame of zero length draws without moving time on, so the eight stretches show the
            // same moment.
            engine::Image image = gpu.Frame(0.0);
            engine::gputest::GpuTestScene::Save(
                image, "gallery_" + std::to_string(shot / 10) + std::to_string(shot % 10));
            ++shot;
        }
    }
    std::string missing;
    // Only names under objects/ count; other missing art does not fail the test.
    for (const std::string& name : gpu.GetRenderer().Art().Missing())
        if (name.starts_with("objects/")) missing += name + " ";
    EXPECT_TRUE(missing.empty()) << missing;
}

}  // namespace
}  // namespace Lumiro::Objects::testing
