#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/inject/container.h"
#include "engine/render/art_library.h"
#include "engine/render/gpu_test_scene.h"
#include "engine/scene/world.h"
#include "gameplay/level/data/level_map_types.h"
#include "gameplay/level/data/level_themes.h"
#include "gameplay/level/data/levels_pack.h"
#include "gameplay/level/data/levels_pack_loader.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/level/map/standard_map_types.h"
#include "gameplay/level/map/tiled_map_loader.h"
#include "gameplay/objects/map/object_map_types.h"
#include "gameplay/objects/pools/object_pool_provider.h"
#include "gameplay/rooms/themes/level_dresser.h"
#include "gameplay/rooms/themes/level_dressing.h"

namespace Lumiro {
namespace {

using engine::Vec2;

/// The map types every level knows.
struct Registry : LevelManagement::MapTypeRegistry {
    Registry() {
        LevelManagement::RegisterStandardMapTypes(*this);
        LevelManagement::RegisterLevelMapTypes(*this);
        Objects::RegisterObjectMapTypes(*this);
    }
};

/// The four rooms of the fixture map (a hall, a tube, a loft and a slanted room) built undressed in a
/// theme's walls, with the pools their objects draw on; Destroy takes them away again.
struct ThemeRooms {
    engine::Container container{nullptr, "the theme rooms"};
    engine::Object* level = nullptr;
    engine::Object* systems = nullptr;

    ThemeRooms(engine::gputest::GpuTestScene& gpu, const Registry& registry, const RoomTheme& theme) {
        const LevelManagement::LevelMap map = LevelManagement::TiledMapLoader(registry).Load(
            std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/levels/fixtures/theme_rooms.tmx");
        engine::World& world = gpu.engine.GetWorld();
        container.SetWorld(&world);
        systems = &gpu.GetScene().CreateObject("Systems");
        auto& pools = systems->Add<Objects::ObjectPoolProvider>();
        container.Bind<Objects::ObjectPoolProvider>().FromInstance(pools);
        engine::World::BuildScope scope(world);
        level = &gpu.GetScene().CreateObject("Level");
        LevelManagement::LevelMapBuildSettings look;
        look.wallLook = theme.WallLook();
        LevelManagement::LevelMapBuilder(registry, look).Build(map, *level);
        container.Inject(*level);
    }
    void Destroy() {
        level->Destroy();
        systems->Destroy();
    }
};

// Every theme dressing the same four rooms (a hall, a tube, a loft and a slanted room), photographed
// room by room: screenshots to look at (saved in $LUMIRO_SCREENSHOT_DIR), a check that every picture
// was found, and that the rock fills the space between rooms while the rooms show their sky.
TEST(ThemeLookTest, EveryThemeDressesRoomsAndFillsTheSpaceOutside) {
    engine::gputest::GpuTestScene gpu(1280, 720);
    if (!gpu.Ok()) GTEST_SKIP() << gpu.Why();
    const Registry registry;
    const auto themes = LoadRoomThemes(std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/data");
    ASSERT_EQ(themes.size(), 6u);

    engine::World& world = gpu.engine.GetWorld();
    engine::Camera& camera = gpu.AddCamera(10.f, {0.f, 0.f}, engine::Color::Hex(0xff00ffff));
    struct Shot {
        const char* name;
        Vec2 at;
        float height;
    };
    const Shot shots[] = {{"hall", {8.f, 7.f}, 10.f},
                          {"tube", {20.f, 11.f}, 18.f},
                          {"loft", {30.f, 15.5f}, 10.f},
                          {"slope", {30.f, 6.5f}, 10.f},
                          {"overview", {19.f, 11.f}, 24.f}};
    for (const RoomTheme& theme : themes) {
        SCOPED_TRACE(theme.name);
        ThemeRooms rooms(gpu, registry, theme);
        {
            engine::World::BuildScope scope(world);
            DressLevel(*rooms.level, theme);
        }
        gpu.Frame();
        for (const Shot& shot : shots) {
            camera.GetObject().SetPosition(shot.at);
            camera.SetOrthographicSize(shot.height * 0.5f);
            engine::Image image = gpu.Frame(0.0);
            engine::gputest::GpuTestScene::Save(image, "theme_" + theme.name + "_" + shot.name);
            if (std::string(shot.name) != "overview") continue;
            // 30 pixels a unit: world (x, y) to pixels from the top left.
            auto at = [&](Vec2 w) {
                return image.At(static_cast<int>((w.x - shot.at.x) * 30.f + 640.f),
                                static_cast<int>(360.f - (w.y - shot.at.y) * 30.f));
            };
            EXPECT_NE(at({19.f, 1.5f}), 0xff00ffffu) << "below the rooms: rock";
            EXPECT_NE(at({25.f, 11.f}), 0xff00ffffu) << "between the loft and the slope: rock";
            EXPECT_NE(at({8.f, 8.f}), 0xff00ffffu) << "inside the hall";
        }
        rooms.Destroy();
        gpu.Frame();
    }
    std::string missing;
    for (const std::string& name : gpu.GetRenderer().Art().Missing()) missing += name + " ";
    EXPECT_TRUE(missing.empty()) << missing;
}

// The game leaves the rooms' sky to the camera, which clears to it: every theme's rooms must look
// exactly as with the sky drawn, their gaps and the passages beyond them included.
TEST(ThemeLookTest, ACameraClearingToTheSkyShowsTheRoomsAsTheDrawnSkyDid) {
    engine::gputest::GpuTestScene gpu(1280, 720);
    if (!gpu.Ok()) GTEST_SKIP() << gpu.Why();
    const Registry registry;
    const auto themes = LoadRoomThemes(std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/data");
    engine::World& world = gpu.engine.GetWorld();
    engine::Camera& camera = gpu.AddCamera(24.f, {19.f, 11.f});
    for (const RoomTheme& theme : themes) {
        SCOPED_TRACE(theme.name);
        ThemeRooms rooms(gpu, registry, theme);
        auto dress = [&](bool drawSky) {
            engine::World::BuildScope scope(world);
            LevelDressingSettings dressing;
            dressing.drawSky = drawSky;
            DressLevel(*rooms.level, theme, dressing);
        };
        // No time passes between the two pictures: the coins and props keep their poses.
        dress(true);
        camera.settings.clearColor = engine::Color::Hex(0xff00ffff);
        gpu.Frame(0.0);
        engine::Image drawn = gpu.Frame(0.0);
        dress(false);
        camera.settings.clearColor = theme.palette.sky;
        gpu.Frame(0.0);
        engine::Image cleared = gpu.Frame(0.0);
        size_t differing = 0;
        for (size_t i = 0; i < drawn.pixels.size(); i += 4)
            differing += !std::equal(&drawn.pixels[i], &drawn.pixels[i] + 4, &cleared.pixels[i]);
        EXPECT_EQ(differing, 0u);
        if (differing > 0) {
            engine::gputest::GpuTestScene::Save(drawn, "sky_drawn_" + theme.name);
            engine::gputest::GpuTestScene::Save(cleared, "sky_cleared_" + theme.name);
        }
        rooms.Destroy();
        gpu.Frame();
    }
}

// Every room of every level of the shipped catalogue, in its own theme, one screenshot a room (walls
// built, everything dressed): the pictures a level's rooms show, to look at before they ship.
TEST(ThemeLookTest, EveryRoomOfEveryShippedLevelIsDressed) {
    engine::gputest::GpuTestScene gpu(1280, 720);
    if (!gpu.Ok()) GTEST_SKIP() << gpu.Why();
    const std::filesystem::path assets = std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets";
    const Registry registry;
    auto pack = LevelManagement::LevelsPackLoader(assets / "levels").Load(assets / "data/levels.json");
    const auto themes = LoadRoomThemes(assets / "data");
    std::vector<const LevelManagement::LevelTemplate*> levels = {pack->GuideLevel().LevelInfoPointer().get()};
    for (const auto& entry : pack->Levels()) levels.push_back(entry.LevelInfoPointer().get());

    engine::World& world = gpu.engine.GetWorld();
    engine::Camera& camera = gpu.AddCamera(10.f, {0.f, 0.f}, engine::Color::Hex(0xff00ffff));
    for (const LevelManagement::LevelTemplate* level : levels) {
        SCOPED_TRACE(level->levelId);
        const auto map =
            LevelManagement::TiledMapLoader(registry).Load((assets / "levels" / level->map).string());
        const RoomTheme theme =
            FindRoomTheme(themes, LevelThemeEnumName(level->levelThemeManager.LevelTheme()));
        engine::Container container(nullptr, "a shipped level");
        container.SetWorld(&world);
        engine::Object& systems = gpu.GetScene().CreateObject("Systems");
        auto& pools = systems.Add<Objects::ObjectPoolProvider>();
        container.Bind<Objects::ObjectPoolProvider>().FromInstance(pools);
        engine::Object* root = nullptr;
        {
            engine::World::BuildScope scope(world);
            root = &gpu.GetScene().CreateObject("Level");
            LevelManagement::LevelMapBuildSettings look;
            look.wallLook = theme.WallLook();
            LevelManagement::LevelMapBuilder(registry, look).Build(map, *root);
            container.Inject(*root);
            // Seeded as the game seeds it, so the pictures show the props the game places.
            LevelDressingSettings dressing;
            dressing.seed = LevelDresser::SeedOf(level->levelId);
            DressLevel(*root, theme, dressing);
        }
        gpu.Frame();
        // As the game frames a room: at least its resting view (5.4 units half-height), along long rooms
        // a shot every view width.
        for (size_t i = 0; i < map.rooms.size(); ++i) {
            Objects::Bounds b = map.rooms[i].area.GetBounds();
            float half = std::min(std::max(5.4f, b.extents.y + 1.2f), 9.f);
            float width = half * 2.f * 16.f / 9.f;
            float first = b.center.x - b.extents.x + width * 0.5f - 1.f;
            float last = std::max(first, b.center.x + b.extents.x - width * 0.5f + 1.f);
            int shot = 0;
            for (float x = first; x <= last + 1e-3f; x += width * 0.9f, ++shot) {
                camera.GetObject().SetPosition(Vec2(x, b.center.y));
                camera.SetOrthographicSize(half);
                engine::Image image = gpu.Frame(0.0);
                engine::gputest::GpuTestScene::Save(
                    image,
                    "level_" + level->levelId + "_room" + std::to_string(i) + "_" + std::to_string(shot));
                // The room's middle shows its dressing, not the clear colour.
                EXPECT_NE(image.At(640, 360), 0xff00ffffu) << "room " << i;
            }
        }
        root->Destroy();
        systems.Destroy();
        gpu.Frame();
    }
    std::string missing;
    for (const std::string& name : gpu.GetRenderer().Art().Missing()) missing += name + " ";
    EXPECT_TRUE(missing.empty()) << missing;
}

}  // namespace
}  // namespace Lumiro
