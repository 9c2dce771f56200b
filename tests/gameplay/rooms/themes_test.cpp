/*
 * Checks room themes in three stages: reading them from JSON, planning props from a seed, and
 * dressing built rooms with pictures, sky, layers, props and rock. The first two stages work on
 * plain data and need no level. The rest use a fixture whose rooms have their colliders and mask
 * built before the results are read. The expected values follow from the room sizes written in
 * each test, so changing a room means working its numbers out again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/physics/box_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/template/data_error.h"
#include "gameplay/rooms/activation/room_camera_data.h"
#include "gameplay/rooms/themes/level_dresser.h"
#include "gameplay/rooms/themes/level_dressing.h"
#include "gameplay/rooms/themes/room_props_planner.h"
#include "gameplay/rooms/themes/room_theme.h"
#include "gameplay/rooms/walls/room_mask_generator.h"
#include "gameplay/rooms/walls/room_wall_view.h"
#include "room_fixture.h"

namespace Lumiro {
namespace {

using engine::Vec2;
using Objects::Direction;

// The theme test and the dressing test both read the real data from here, so an edit to the
// shipped themes can change their results.
const std::filesystem::path DataFolder = std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/data";

TEST(RoomThemeTest, TheShippedThemesReadAndBadOnesAreRefusedByPlace) {
    auto themes = LoadRoomThemes(DataFolder);
    ASSERT_EQ(themes.size(), 6u);
    for (const RoomTheme& t : themes) {
        SCOPED_TRACE(t.name);
        EXPECT_FALSE(t.wallTexture.empty());
        EXPECT_FALSE(t.trimTexture.empty());
        EXPECT_FALSE(t.rockTexture.empty());
        EXPECT_GE(t.props.size(), 4u);
        EXPECT_LE(t.props.size(), 8u);
        EXPECT_FALSE(t.PropsAt(PropPlace::Floor).empty());
        EXPECT_FALSE(t.PropsAt(PropPlace::Wall).empty() && t.PropsAt(PropPlace::Ceiling).empty())
            << "props up the room, not only on its floor";
        // Each theme has backgrounds of its own, not the laboratory's fallback.
        EXPECT_EQ(t.parallax.name, t.name);
        EXPECT_EQ(t.palette.litEdge, engine::Color::Hex(0xffd46bff)) << "one colour for what can be stood on";
    }
    EXPECT_EQ(FindRoomTheme(themes, "Ruins").name, "Ruins");
    // A name that matches no theme gets the first one in the list, so the order of the loaded
    // themes decides the fallback.
    EXPECT_EQ(FindRoomTheme(themes, "Moon").name, themes.front().name);

    struct Bad {
        const char* json;
        const char* place;
    };
    // Each place is the dotted path the error has to give: keys are joined by dots and list items
    // counted from zero, as in City.props[0].place for a bad word in the first prop. A field that
    // is absent, such as the sprite in the last case, is reported at the path it would have had.
    for (Bad bad : {Bad{R"({"City": {"floors": "x"}})", "City.floors"},
                    Bad{R"({"City": {"palette": {"sky": "#12345"}}})", "City.palette.sky"},
                    Bad{R"({"City": {"palette": {"mud": "#123456"}}})", "City.palette.mud"},
                    Bad{R"({"City": {"textureSize": 0}})", "City.textureSize"},
                    Bad{R"({"City": {"trimSize": [1]}})", "City.trimSize"},
                    Bad{R"({"City": {"wall": ""}})", "City.wall"},
                    Bad{R"({"City": {"props": [{"sprite": "a", "place": "roof"}]}})", "City.props[0].place"},
                    Bad{R"({"City": {"props": [{"place": "floor"}]}})", "City.props[0].sprite"}}) {
        SCOPED_TRACE(bad.json);
        auto json = engine::ParseJson(bad.json);
        // The text has to be valid JSON, so that a refusal comes from the theme reader and not
        // from the syntax.
        ASSERT_TRUE(json);
        // Only a DataError is caught. Another exception type would leave the loop and fail the
        // test without trying the remaining cases.
        try {
            (void)ParseRoomThemes(*json, {}, "themes.json");
            ADD_FAILURE() << "accepted";
        } catch (const Corvel::DataError& e) {
            // The source name passed to the parser must stand directly before the path; whatever
            // the message adds around the two is left free.
            EXPECT_NE(std::string(e.what()).find(std::string("themes.json: ") + bad.place), std::string::npos)
                << e.what();
        }
    }
}

// A room 20 wide and 6 tall with a gap in the floor, one in the ceiling and an object on the floor.
TEST(RoomPropsPlannerTest, PropsRepeatForASeedAndKeepOutOfTheWay) {
    PropRoom room;
    room.floor = {{0.f, 0.f}, {20.f, 0.f}};
    room.ceiling = {{0.f, 6.f}, {20.f, 6.f}};
    room.floorGaps = {{8.f, 10.f}};
    room.ceilingGaps = {{14.f, 15.f}};
    room.keepClear = {{4.f, 0.3f}};
    room.keepClearAreas = {{{11.f, 2.6f}, {19.f, 3.4f}}};  // a long platform at the wall props' height
    const std::vector<PropShape> shapes = {
        {PropPlace::Floor, {1.f, 1.f}},     {PropPlace::Floor, {1.4f, 0.8f}},
        {PropPlace::Wall, {1.f, 0.8f}},     {PropPlace::Wall, {1.2f, 1.2f}},
        {PropPlace::Ceiling, {0.8f, 1.2f}}, {PropPlace::Ceiling, {1.f, 1.f}}};
    PropPlanSettings settings;
    settings.spacing = 2.f;
    settings.emptyShare = 0.f;

    auto plan = PlanRoomProps(room, shapes, 7, settings);
    ASSERT_GE(plan.size(), 6u);
    auto again = PlanRoomProps(room, shapes, 7, settings);
    ASSERT_EQ(again.size(), plan.size());
    for (size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(again[i].shape, plan[i].shape);
        // Positions are compared exactly, without a tolerance: the same room, shapes, seed and
        // settings must give the same floats, or a level would change between visits.
        EXPECT_EQ(again[i].position, plan[i].position);
    }
    auto other = PlanRoomProps(room, shapes, 8, settings);
    bool differs = other.size() != plan.size();
    // The loop is entered only when both plans have the same size, which keeps other[i] in range.
    for (size_t i = 0; !differs && i < plan.size(); ++i) differs = other[i].position != plan[i].position;
    EXPECT_TRUE(differs) << "another seed, another room";

    struct Box {
        Vec2 min, max;
    };
    std::vector<Box> boxes;
    for (const PropSpot& spot : plan) {
        const PropShape& s = shapes[spot.shape];
        float half = s.size.x / 2.f;
        // A spot's position means something different for each place: the bottom middle of a floor
        // prop, the top middle of a ceiling prop and the centre of a wall prop. This first box is
        // right for the floor, and the branches below replace its height for the others. A ceiling
        // prop 1.2 tall at y 6 covers 4.8 to 6, and a wall prop 1.2 tall at y 3 covers 2.4 to 3.6.
        Box b{{spot.position.x - half, spot.position.y},
              {spot.position.x + half, spot.position.y + s.size.y}};
        if (s.place == PropPlace::Ceiling) {
            EXPECT_FLOAT_EQ(spot.position.y, 6.f) << "hangs from the ceiling";
            b = {{b.min.x, 6.f - s.size.y}, {b.max.x, 6.f}};
            EXPECT_TRUE(b.max.x < 14.f || b.min.x > 15.f) << "not under the ceiling's opening";
        } else if (s.place == PropPlace::Floor) {
            EXPECT_FLOAT_EQ(spot.position.y, 0.f) << "stands on the floor";
            EXPECT_TRUE(b.max.x < 8.f || b.min.x > 10.f) << "not over the floor's opening";
        } else {
            b = {{b.min.x, spot.position.y - s.size.y / 2.f}, {b.max.x, spot.position.y + s.size.y / 2.f}};
            EXPECT_GE(b.min.y, 1.4f) << "above the cat's head";
        }
        EXPECT_GE(b.min.x, 0.f);
        EXPECT_LE(b.max.x, 20.f);
        // A margin of 1.2 round the point (4, 0.3): no box that starts below y 1.5 may reach
        // between x 2.8 and 5.2. Higher props may pass over the object.
        EXPECT_FALSE(b.min.x < 4.f + 1.2f && b.max.x > 4.f - 1.2f && b.min.y < 0.3f + 1.2f)
            << "keeps clear of the room's object";
        // The platform's area grown by 0.4 on each side, so x 11 to 19 becomes 10.6 to 19.4 and y
        // 2.6 to 3.4 becomes 2.2 to 3.8. Floor props end at 1 and ceiling props start at 4.8 or
        // higher, so in this room the rule bears on wall props.
        EXPECT_FALSE(b.min.x < 19.4f && b.max.x > 10.6f && b.min.y < 3.8f && b.max.y > 2.2f)
            << "keeps off what an object covers, not only its middle";
        // Each box is compared with the ones before it and added afterwards, so each pair is
        // tested once and no box meets itself. The strict comparisons let two props touch edge to
        // edge.
        for (const Box& o : boxes)
            EXPECT_FALSE(b.min.x < o.max.x && o.min.x < b.max.x && b.min.y < o.max.y && o.min.y < b.max.y)
                << "props overlap";
        boxes.push_back(b);
    }

    // A low room takes no hanging props: the cat must keep its headroom.
    room.ceiling = {{0.f, 2.5f}, {20.f, 2.5f}};
    // The gaps and the kept-clear places still apply; only the ceiling has come down. Wall props
    // are ruled out along with hanging ones: the 1.2 tall ceiling prop would reach down to 1.3,
    // under the 1.4 asked for above.
    for (const PropSpot& spot : PlanRoomProps(room, shapes, 7, settings))
        EXPECT_EQ(shapes[spot.shape].place, PropPlace::Floor);

    // A slanted floor takes no floor props: they would float at one end.
    PropRoom slope;
    // The floor climbs 4 over 20 units, so under a prop 1 wide it already rises by 0.2.
    slope.floor = {{0.f, 0.f}, {20.f, 4.f}};
    slope.ceiling = {{0.f, 9.f}, {20.f, 9.f}};
    for (const PropSpot& spot : PlanRoomProps(slope, shapes, 7, settings))
        EXPECT_NE(shapes[spot.shape].place, PropPlace::Floor);

    // With a single prop of each place, none follows itself: the slot goes to another place or stays bare.
    const std::vector<PropShape> single = {{PropPlace::Floor, {1.f, 1.f}}, {PropPlace::Wall, {1.f, 0.8f}}};
    PropRoom open;
    open.floor = {{0.f, 0.f}, {20.f, 0.f}};
    open.ceiling = {{0.f, 6.f}, {20.f, 6.f}};
    auto sparse = PlanRoomProps(open, single, 7, settings);
    EXPECT_GE(sparse.size(), 4u);
    // Neighbours in the returned list are compared, so the order of the plan matters. With just
    // two shapes the rule makes floor and wall props alternate.
    for (size_t i = 1; i < sparse.size(); ++i) EXPECT_NE(sparse[i].shape, sparse[i - 1].shape);
}

// Adds to the room fixture the parts that dressing works on, so a test can build a room and dress
// it without a map.
struct ThemedRoomsTest : Room::testing_rooms::RoomFixture {
    /// A room as the map builder makes it: walls, their view, the sky mesh and camera data.
    Room::RoomConstructor& DressableRoom(const std::string& name, float x0, float y0, float x1, float y1) {
        Room::RoomConstructor& c = BuiltRoom(name, x0, y0, x1, y1);
        engine::Object& o = c.GetObject();
        auto* info = o.Get<Room::RoomInfo>();
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // reference, so a missing room is reported by throwing.
        if (!info) throw std::logic_error("no room");
        info->SetRoomConstructor(&c);
        info->SetRoomCameraData(&o.Add<Room::RoomCameraData>());
        o.Add<Room::RoomWallView>();
        engine::Object& sky = o.CreateChild("Backdrop");
        // The renderer is added first, as an argument, because the mask generator takes a pointer
        // to it. Both sit on the child named Backdrop, which the dressing test looks up by that
        // name.
        sky.Add<Room::RoomMaskGenerator>(&sky.Add<engine::MeshRenderer>());
        return c;
    }
};

// The wall pictures are laid in world space: where two boxes of a wall meet, and on the turned top and
// bottom walls, a point has the same texture coordinates whichever box draws it.
TEST_F(ThemedRoomsTest, WallPicturesAreLaidInWorldSpaceAndTheFloorGetsItsTrim) {
    Room::RoomConstructor& c = DressableRoom("A", 0.f, 0.f, 10.f, 6.f);
    auto* info = c.GetObject().Get<Room::RoomInfo>();
    ASSERT_NE(info, nullptr);
    // The gate runs from x 8 to 13 and so crosses the right wall at x 10, which cuts a gap into
    // that wall.
    Gate(*info, {8.f, 3.f}, {13.f, 3.f});
    auto* viewPointer = c.GetObject().Get<Room::RoomWallView>();
    ASSERT_NE(viewPointer, nullptr);
    auto& view = *viewPointer;
    Room::RoomWallView::Settings look;
    look.wallTexture = "themes/laboratory/wall";
    look.trimTexture = "themes/laboratory/trim";
    look.textureSize = 2.f;
    // The look is set before the build, so the walls are made with these pictures from the start.
    view.SetSettings(look);
    c.BuildCollidersAndUpdateMask();
    // One picture each for the left, top and bottom walls and two for the right one, which the gap
    // splits.
    ASSERT_EQ(view.ArtCount(), 5u);
    int trims = 0, litEdges = 0, gapEnds = 0;
    for (Direction side : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
        engine::Object& wall = WallOf(c, side);
        for (auto* piece : wall.GetAllInChildren<engine::MeshRenderer>()) {
            if (piece->GetObject().Name() != "WallArt") {
                // Only pieces named WallArt follow the world-space rule. The trim is counted here
                // and its coordinates are not checked.
                trims += piece->GetObject().Name() == "Trim";
                continue;
            }
            for (const engine::MeshVertex& v : piece->Vertices()) {
                // The vertex is taken through the wall's own position and turn before comparing.
                // With a picture size of 2, the world point (10, 6) must have the coordinates (5,
                // -3); v is negated because world y grows upward while the picture's runs down.
                Vec2 w = piece->GetObject().TransformPoint(v.position);
                EXPECT_NEAR(v.uv.x, w.x / 2.f, 1e-4f) << Objects::DirectionName(side);
                EXPECT_NEAR(v.uv.y, -w.y / 2.f, 1e-4f) << Objects::DirectionName(side);
            }
        }
        for (auto* line : wall.GetAllInChildren<engine::LineRenderer>()) {
            litEdges += line->GetObject().Name() == "LitEdge";
            gapEnds += line->GetObject().Name() == "EndOutline";
        }
    }
    EXPECT_EQ(trims, 1);
    EXPECT_EQ(litEdges, 1) << "only the floor is lit";
    EXPECT_EQ(gapEnds, 2) << "both cut ends of the right wall's gap";
}

TEST_F(ThemedRoomsTest, DressingGivesRoomsSkyLayersAndPropsAndTheRockEverywhereElse) {
    Room::RoomConstructor& a = DressableRoom("A", 0.f, 0.f, 16.f, 6.f);
    Room::RoomConstructor& b = DressableRoom("B", 17.f, 0.f, 27.f, 8.f);
    // The walls have to exist before dressing, because the rock leaves out the areas they hide.
    for (auto* c : {&a, &b}) c->BuildCollidersAndUpdateMask();
    auto themes = LoadRoomThemes(DataFolder);
    const RoomTheme theme = FindRoomTheme(themes, "Factory");

    DressLevel(level, theme);
    engine::Object& dressing = DressLevel(level, theme);  // again: replaces the first
    Frame();
    int dressings = 0;
    for (size_t i = 0; i < level.ChildCount(); ++i) dressings += level.Child(i).Name() == "Dressing";
    EXPECT_EQ(dressings, 1);

    // The rock fills the margin round both rooms and the space between them, shaped round the rooms and
    // leaving out what their walls hide: it needs no mask, and the rooms' sky none either.
    std::vector<engine::Rect> hidden;
    for (auto* c : {&a, &b})
        for (const std::vector<Vec2>& area : c->GetObject().Get<Room::RoomWallView>()->HiddenAreas()) {
            // The rectangle starts inside out, with a huge minimum and a tiny maximum, so the
            // first point sets both corners. The result is the bounding box of the area, which
            // suits these rooms with their upright walls and level floors.
            engine::Rect r{Vec2(1e9f), Vec2(-1e9f)};
            for (Vec2 p : area) r = {glm::min(r.min, p), glm::max(r.max, p)};
            hidden.push_back(r);
        }
    ASSERT_GE(hidden.size(), 8u) << "every side of both rooms";
    engine::Object* rock = dressing.Find("Rock");
    ASSERT_NE(rock, nullptr);
    auto columns = rock->GetAllInChildren<engine::MeshRenderer>();
    ASSERT_FALSE(columns.empty());
    double rockArea = 0.0;
    engine::Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
    for (engine::MeshRenderer* column : columns) {
        EXPECT_EQ(column->GetMaterial(), nullptr);
        bounds = {glm::min(bounds.min, column->WorldBounds().min),
                  glm::max(bounds.max, column->WorldBounds().max)};
        const auto& v = column->Vertices();
        const auto& indices = column->Indices();
        for (size_t k = 0; k + 2 < indices.size(); k += 3) {
            Vec2 p0 = v[indices[k]].position, p1 = v[indices[k + 1]].position,
                 p2 = v[indices[k + 2]].position;
            // Half the cross product gives the triangle's signed area: (0,0), (2,0), (0,2) gives
            // 2. Clockwise triangles would count as negative, so the total also depends on a
            // consistent winding. The vertices are used as they are, which relies on the rock's
            // objects lying at the origin, unturned.
            rockArea += 0.5 * ((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y));
            // The centre is tested instead of the corners, which may lie exactly on the border of
            // a room or wall.
            Vec2 centre = (p0 + p1 + p2) / 3.f;
            EXPECT_FALSE(centre.x > 0.f && centre.x < 16.f && centre.y > 0.f && centre.y < 6.f)
                << "in room A";
            EXPECT_FALSE(centre.x > 17.f && centre.x < 27.f && centre.y > 0.f && centre.y < 8.f)
                << "in room B";
            // Slivers along a wall's edge aside (their centres lie on it).
            for (const engine::Rect& r : hidden)
                EXPECT_FALSE(glm::all(glm::greaterThan(centre, r.min + Vec2(0.01f))) &&
                             glm::all(glm::lessThan(centre, r.max - Vec2(0.01f))))
                    << "under a wall";
        }
    }
    // Together the rooms span x 0 to 27, and the rock goes 40 units further on each side: -40 to
    // 67.
    EXPECT_NEAR(bounds.min.x, -40.f, 1e-3f);
    EXPECT_NEAR(bounds.max.x, 67.f, 1e-3f);
    // What the walls hide, overlapping at the corners: summed over the cells between their edges.
    std::vector<float> xs, ys;
    for (const engine::Rect& r : hidden) {
        xs.insert(xs.end(), {r.min.x, r.max.x});
        ys.insert(ys.end(), {r.min.y, r.max.y});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    double hiddenArea = 0.0;
    // Sorting the edges cuts the plane into cells that lie wholly inside or outside each
    // rectangle, so testing the middle of a cell is enough, and an overlap counts once. Rectangles
    // over x 0 to 2 and 1 to 3, both 1 tall, give 3 and not 4. Repeated edges make cells of zero
    // width that add nothing.
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            Vec2 mid(0.5f * (xs[i] + xs[i + 1]), 0.5f * (ys[j] + ys[j + 1]));
            if (std::any_of(hidden.begin(), hidden.end(), [&](const engine::Rect& r) {
                    return glm::all(glm::greaterThan(mid, r.min)) && glm::all(glm::lessThan(mid, r.max));
                }))
                hiddenArea += double(xs[i + 1] - xs[i]) * double(ys[j + 1] - ys[j]);
        }
    EXPECT_GT(hiddenArea, 10.0);
    // The whole rock rectangle is 27 + 80 = 107 wide and 8 + 80 = 88 tall, the taller room setting
    // the height. Both rooms and the hidden areas are taken off; this counts nothing twice because
    // the hidden areas lie outside the rooms.
    EXPECT_NEAR(rockArea, 107.0 * 88.0 - 16.0 * 6.0 - 10.0 * 8.0 - hiddenArea, 0.5);
    auto* backdrop = a.GetObject().Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    auto* sky = backdrop->Get<engine::MeshRenderer>();
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->GetMaterial(), nullptr);
    EXPECT_EQ(sky->GetColor(), theme.palette.sky);
    // Three layers a room, each kept inside its room; walls in the theme's pictures.
    auto* camera = b.GetObject().Get<Room::RoomCameraData>();
    ASSERT_NE(camera, nullptr);
    for (engine::Object* layer : {camera->FirstPlan(), camera->SecondPlan(), camera->ThirdPlan()}) {
        ASSERT_NE(layer, nullptr);
        auto* sprite = layer->Get<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        auto clip = sprite->ClipRect();
        ASSERT_TRUE(clip);
        // The clip is compared in world units: room B has its left edge at x 17 and its top at y
        // 8.
        EXPECT_NEAR(clip->min.x, 17.f, 1e-4f);
        EXPECT_NEAR(clip->max.y, 8.f, 1e-4f);
    }
    auto* view = a.GetObject().Get<Room::RoomWallView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSettings().wallTexture, theme.wallTexture);
    // Props are scenery: drawn behind the playfield, never solid.
    int props = 0;
    for (auto* sprite : dressing.GetAllInChildren<engine::SpriteRenderer>()) {
        if (sprite->GetObject().Name().find("Prop") == std::string::npos) continue;
        ++props;
        EXPECT_EQ(sprite->SortingLayerName(), "Background");
    }
    EXPECT_GT(props, 2);
    // This searches the whole dressing, so the rock must be free of box colliders as well as the
    // props.
    EXPECT_TRUE(dressing.GetAllInChildren<engine::BoxCollider>(true).empty());
}

TEST_F(ThemedRoomsTest, ADresserWithoutThemesLeavesTheLevelPlain) {
    DressableRoom("A", 0.f, 0.f, 10.f, 6.f).BuildCollidersAndUpdateMask();
    auto& dresser = level.Add<LevelDresser>();
    // The frame gives the new component its turn to run; without it the checks below would say
    // nothing about what it does.
    Frame();
    EXPECT_FALSE(dresser.IsDressed());
    EXPECT_EQ(level.Find("Dressing"), nullptr);
    // The seed depends on the level id alone, so a level keeps its props from one run to the next,
    // while ids that differ in one character get different seeds.
    EXPECT_EQ(LevelDresser::SeedOf("lab-1"), LevelDresser::SeedOf("lab-1"));
    EXPECT_NE(LevelDresser::SeedOf("lab-1"), LevelDresser::SeedOf("lab-2"));
}

}  // namespace
}  // namespace Lumiro
