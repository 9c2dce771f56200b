#include <gtest/gtest.h>

#include "engine/render/gpu_test_scene.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/tiled_map_loader.h"
#include "map_test_types.h"

namespace Lumiro::LevelManagement {
namespace {

using engine::Vec2;
using namespace testing_maps;

// The fixture drawn at 20 pixels a unit: rooms filled, walls dark outside them, floors with a lit edge.
TEST(LevelMapLookTest, RoomsShowTheirInsideWallsAndLitFloors) {
    engine::gputest::GpuTestScene gpu(640, 440);
    if (!gpu.Ok()) GTEST_SKIP() << gpu.Why();
    MapTypeRegistry registry = MakeRegistry();
    LevelMap map = TiledMapLoader(registry).Load(FixturePath);
    LevelMapBuildSettings look;
    engine::Object& level = gpu.GetScene().CreateObject("Level");
    LevelMapBuilder(registry, look).Build(map, level);
    gpu.AddCamera(22.f, {16.f, 10.f});  // 22 units tall: 20 pixels a unit
    engine::Image image = gpu.Frame();
    engine::gputest::GpuTestScene::Save(image, "level_map_look");
    // World (x, y) to pixels from the top left.
    auto px = [](Vec2 w) {
        return std::pair<int, int>{static_cast<int>((w.x - 16.f) * 20.f + 320.f),
                                   static_cast<int>(220.f - (w.y - 10.f) * 20.f)};
    };
    auto [ix, iy] = px({6.f, 4.f});  // inside the entry room
    EXPECT_PIXEL(image, ix, iy, 0xbfe3f2ff);
    auto [wx, wy] = px({6.f, 0.6f});  // in the entry room's floor, below the lit edge
    EXPECT_PIXEL(image, wx, wy, 0x3d4f7aff);
    auto [lx, ly] = px({6.f, 0.93f});  // the lit top edge of that floor (a thin strip with soft sides)
    EXPECT_TRUE(engine::gputest::Near(image.At(lx, ly), 0xffd46bff, 24))
        << engine::gputest::Hex(image.At(lx, ly));
}

}  // namespace
}  // namespace Lumiro::LevelManagement
