/*
 * Builds each listed map with the full set of map types, renders its rooms one by one and then
 * asks the art library which object pictures it failed to find. Each map gets its own scene,
 * registry and container, so the missing names reported belong to that map alone. The pictures are
 * saved for people to look at; the test itself judges only the missing names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../../engine/render/gpu_test_scene.h"
#include "engine/inject/container.h"
#include "engine/render/art_library.h"
#include "engine/scene/world.h"
#include "gameplay/level/data/level_map_types.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/level/map/standard_map_types.h"
#include "gameplay/level/map/tiled_map_loader.h"
#include "gameplay/objects/map/object_map_types.h"
#include "gameplay/objects/pools/object_pool_provider.h"

namespace Lumiro::LevelManagement {
namespace {

// Every room of the shipped maps drawn whole, one picture a room (saved in $LUMIRO_SCREENSHOT_DIR), and
// a check that every object found its picture.
TEST(ShippedLevelsLookTest, EveryRoomIsDrawnWithItsObjects) {
    for (const char* file : {"guide", "lab_1", "lab_2"}) {
        engine::gputest::GpuTestScene gpu(960, 540);
        // Skipping returns from the whole test, so without a usable GPU no map is checked.
        if (!gpu.Ok()) GTEST_SKIP() << gpu.Why();
        MapTypeRegistry registry;
        RegisterStandardMapTypes(registry);
        RegisterLevelMapTypes(registry);
        Objects::RegisterObjectMapTypes(registry);
        const auto map = TiledMapLoader(registry).Load(
            (std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/levels" / (std::string(file) + ".tmx"))
                .string());
        engine::World& world = gpu.engine.GetWorld();
        engine::Container container(nullptr, file);
        container.SetWorld(&world);
        engine::Object& systems = gpu.GetScene().CreateObject("Systems");
        auto& pools = systems.Add<Objects::ObjectPoolProvider>();
        // Bound before Inject, so objects of the level that ask for the pool provider can be given
        // this one.
        container.Bind<Objects::ObjectPoolProvider>().FromInstance(pools);
        {
            // The level is built and injected inside one build scope, which ends at the closing
            // brace, before the first frame runs.
            engine::World::BuildScope scope(world);
            engine::Object& level = gpu.GetScene().CreateObject("Level");
            LevelMapBuilder(registry).Build(map, level);
            container.Inject(level);
        }
        engine::Camera& camera = gpu.AddCamera(10.f, {0.f, 0.f}, engine::Color::Hex(0x1b1f33ff));
        while (gpu.engine.GetTime().time < 0.5) gpu.Frame();
        for (size_t i = 0; i < map.rooms.size(); ++i) {
            const auto& area = map.rooms[i].area;
            // Takes the extremes of all four corners, so the result doesn't depend on their order.
            const engine::Vec2 low =
                glm::min(glm::min(area.Point0(), area.Point1()), glm::min(area.Point2(), area.Point3()));
            const engine::Vec2 high =
                glm::max(glm::max(area.Point0(), area.Point1()), glm::max(area.Point2(), area.Point3()));
            // Two units more in each direction leave a margin of one unit on every side of the
            // centred room.
            const engine::Vec2 size = high - low + engine::Vec2(2.f);
            // The size is half the visible height, so the width is first turned into the height it
            // needs at 960 by 540. A room of 32 by 10 becomes 34 by 12; the width needs 19.125,
            // which beats 12, and the size is about 9.56.
            camera.SetOrthographicSize(std::max(size.y, size.x * 540.f / 960.f) * 0.5f);
            camera.GetObject().SetPosition(area.Center());
            engine::Image image = gpu.Frame();
            engine::gputest::GpuTestScene::Save(image, std::string(file) + "_room_" + std::to_string(i + 1));
        }
        std::string missing;
        // Read after all rooms were drawn, and limited to names under "objects/", so other missing
        // art doesn't fail this test.
        for (const std::string& name : gpu.GetRenderer().Art().Missing())
            if (name.starts_with("objects/")) missing += name + " ";
        EXPECT_TRUE(missing.empty()) << file << ": " << missing;
    }
}

}  // namespace
}  // namespace Lumiro::LevelManagement
