/*
 * Loads the fixture map, builds it as a level through a world template and checks the resulting
 * rooms, gates, walls and placed objects. The fixture gives each test its own engine and world,
 * and BuildFixture returns the root object of a freshly built level. The tests then wrap that root
 * in a RoomsProvider and reach everything else by room index, so the order of rooms matters: 0 is
 * the entry, 1 the tube and 2 the slant. Gate volumes are checked through physics point queries,
 * which come after a physics step.
 */
#include "gameplay/level/map/level_map_builder.h"

#include <gtest/gtest.h>

#include "engine/host/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/level/map/map_object_info.h"
#include "gameplay/level/map/tiled_map_loader.h"
#include "gameplay/rooms/activation/room_camera_data.h"
#include "gameplay/rooms/gates/passage_info.h"
#include "gameplay/rooms/gates/player_position_transition_activator.h"
#include "gameplay/rooms/gates/room_gate_character_mover.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/rooms_neighbors_provider.h"
#include "gameplay/rooms/graph/rooms_provider.h"
#include "gameplay/rooms/lines/custom_line.h"
#include "gameplay/rooms/walls/room_constructor.h"
#include "map_test_types.h"

namespace Lumiro::LevelManagement {
namespace {

using engine::Vec2;
using Objects::Direction;
using namespace testing_maps;

// Turns a null pointer into an exception, which GoogleTest reports as a failure of the running
// test. Unlike ASSERT_NE it can stand inside an expression and yields a reference to go on with.
template <class T>
T& Must(T* p) {
    if (!p) throw std::logic_error("missing");
    return *p;
}

/// A door made from a world template: it reads its settings from the map when it is created.
class Door final : public engine::Component {
public:
    // Stays 0 until OnCreate has run, so a door that missed its settings shows up as 0 instead of
    // the fixture's 2.5.
    float speed = 0.f;

protected:
    void OnCreate() override {
        // MapObjectInfo has to be on the object before this component is created, because its
        // settings are read here once and kept.
        speed = GetObject().Get<MapObjectInfo>()->Object().Settings<DoorSettings>().speed;
    }
};

// The members depend on one another in declaration order: the engine takes the clock, and the
// world is a reference into the engine.
struct LevelMapBuilderTest : ::testing::Test {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::World& world = engine.GetWorld();
    MapTypeRegistry registry = MakeRegistry();

    // Both templates are registered before Instantiate, since building the level is what creates
    // the door from the "Door" template. The registry that parses the map is also the one handed
    // to the builder.
    engine::Object& BuildFixture() {
        auto map = std::make_shared<const LevelMap>(TiledMapLoader(registry).Load(FixturePath));
        world.RegisterTemplate("Door", [](engine::Object& root) { root.Add<Door>(); });
        LevelMapBuilder::RegisterTemplate(world, "Level test-rooms", map, registry);
        return world.Instantiate("Level test-rooms");
    }
    // Counts the passages recorded for one side of a room; 0 means that no gate opens that wall.
    static size_t Gaps(Room::RoomConstructor& c, Direction side) {
        return c.GetWallGenerationData(side).Passages().size();
    }
};

TEST_F(LevelMapBuilderTest, TheFixtureBecomesRoomsWithGatesWallsAndObjects) {
    engine::Object& level = BuildFixture();
    Room::RoomsProvider rooms(level);
    // Stops the test here if the count is wrong, because the lines below index rooms 0 to 2.
    ASSERT_EQ(rooms.Count(), 3);
    EXPECT_EQ(rooms.GetRoom(0).GetObject().Name(), "entry");
    EXPECT_EQ(rooms.GetRoom(2).GetObject().Name(), "slant");
    // One point from the inside of each room must lead back to that room's index.
    EXPECT_EQ(rooms.GetRoomIdByPoint({2.f, 2.f}), 0);
    EXPECT_EQ(rooms.GetRoomIdByPoint({14.f, 16.f}), 1);
    EXPECT_EQ(rooms.GetRoomIdByPoint({26.f, 18.f}), 2);
    EXPECT_TRUE(Must(rooms.GetRoom(1).GetObject().Get<Room::RoomCameraData>()).IsTube());

    // Gates live in the rooms they leave, and open the sides they cross.
    auto gates = rooms.GetRoom(0).GetObject().GetAllInChildren<Objects::Gates::PassageInfo>(true);
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_EQ(gates[0]->GetObject().Name(), "g1");
    EXPECT_EQ(gates[0]->PassageLength(), 1.6f);
    auto& entry = Must(rooms.GetRoom(0).GetRoomConstructor());
    auto& tube = Must(rooms.GetRoom(1).GetRoomConstructor());
    auto& slant = Must(rooms.GetRoom(2).GetRoomConstructor());
    EXPECT_EQ(Gaps(entry, Direction::Right), 1u);
    // The sides without a gate are checked too, so a gate that opened more than the wall it
    // crosses would fail here.
    EXPECT_EQ(Gaps(entry, Direction::Left), 0u);
    EXPECT_EQ(Gaps(tube, Direction::Left), 1u);
    EXPECT_EQ(Gaps(tube, Direction::Right), 1u);  // g2 only: the tube's reach keeps g1 off its far side
    EXPECT_EQ(Gaps(slant, Direction::Left), 1u);
    EXPECT_EQ(Gaps(slant, Direction::Down), 0u);
    auto* gap = tube.GetWallGenerationData(Direction::Right).Passages()[0].Collider.Get();
    ASSERT_NE(gap, nullptr);
    // The right wall is vertical, so the length of its opening is measured along y.
    EXPECT_FLOAT_EQ(gap->Size().y, 2.f);  // g2's passageLength
    EXPECT_TRUE(gap->IsTrigger());

    // Next rooms follow the gates.
    ASSERT_EQ(rooms.GetRoom(0).NextRooms().size(), 1u);
    // Compares addresses: the link must lead to the very room that the provider returns, not to a
    // copy of it.
    EXPECT_EQ(rooms.GetRoom(0).NextRooms()[0].Get(), &rooms.GetRoom(1));
    ASSERT_EQ(rooms.GetRoom(1).NextRooms().size(), 1u);
    EXPECT_EQ(rooms.GetRoom(1).NextRooms()[0].Get(), &rooms.GetRoom(2));
    // Links run one way along the gates. No gate leaves the last room, so it has no next room
    // although g2 leads into it.
    EXPECT_TRUE(rooms.GetRoom(2).NextRooms().empty());

    Room::RoomsNeighborsProvider graph(rooms);
    EXPECT_EQ(graph.GetNeighbors(0).Right().size(), 1u);

    // Other objects sit in their rooms, with their settings; the door came from its template.
    engine::Object* door = rooms.GetRoom(1).GetObject().Find("door");
    ASSERT_NE(door, nullptr);
    ASSERT_NE(door->Get<Door>(), nullptr);
    // The speed comes straight from the settings and is compared exactly; the rotation and
    // position below get a tolerance for rounding.
    EXPECT_EQ(door->Get<Door>()->speed, 2.5f);
    EXPECT_NEAR(door->Rotation(), -90.f, 1e-4f);
    EXPECT_NEAR(door->Position2().x, 12.5f, 1e-4f);
    engine::Object* start = rooms.GetRoom(0).GetObject().Find("start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Get<MapObjectInfo>()->Object().type, "Start");
    EXPECT_NE(rooms.GetRoom(2).GetObject().Find("finish"), nullptr);
    EXPECT_NE(rooms.GetRoom(1).GetObject().Find("lever"), nullptr);
}

/// The gate components whose trigger volume holds `point` (world).
template <class T>
std::vector<T*> GatesAt(engine::Engine& engine, Vec2 point) {
    // Looks for T on the collider's own object and skips solid colliders. A gate is listed once
    // for each of its triggers that holds the point, so a size of 1 also rules out overlapping
    // volumes of the same kind.
    std::vector<T*> found;
    for (engine::Collider* c : engine.GetPhysics().OverlapPoint(point))
        if (auto* gate = c->GetObject().Get<T>(); gate && c->IsTrigger()) found.push_back(gate);
    return found;
}

TEST_F(LevelMapBuilderTest, GatesCarryOrPushTheCatByTheirKind) {
    using Objects::Gates::PlayerPositionTransitionActivator;
    using Objects::Gates::RoomGateCharacterMover;
    engine::Object& level = BuildFixture();
    // Comes before the point queries below; with a step of zero seconds no simulated time passes.
    engine.GetPhysics().Step(0.f);
    Room::RoomsProvider rooms(level);
    // Each gate is searched for in the room it leaves. Must covers a missing object, and the
    // assertion below covers a missing line.
    auto* g1 = Must(rooms.GetRoom(0).GetObject().Find("g1")).Get<Utilites::CustomLine>();
    auto* g2 = Must(rooms.GetRoom(1).GetObject().Find("g2")).Get<Utilites::CustomLine>();
    ASSERT_TRUE(g1 && g2);
    // Gives the point at fraction t of the line: 0 is the start and 1 the end. Values outside that
    // range go past the ends, so -0.1 lies a tenth of the length before the start and 1.1 a tenth
    // beyond the end.
    auto at = [](const Utilites::CustomLine* line, float t) {
        return line->TransformedStartPoint() +
               (line->TransformedEndPoint() - line->TransformedStartPoint()) * t;
    };
    Vec2 across(0.f, 0.7f);  // both lines run along x; the cat's centre may be off the line by this

    // g1 (transition by default) carries from its start: its volume holds the run-up, not the far room.
    for (Vec2 p : {at(g1, 0.f) - Vec2(0.5f, 0.f), at(g1, 0.f) + across, at(g1, 0.f) - across}) {
        auto carriers = GatesAt<PlayerPositionTransitionActivator>(engine, p);
        ASSERT_EQ(carriers.size(), 1u);
        EXPECT_EQ(carriers[0]->CustomLine(), g1);
        EXPECT_FLOAT_EQ(carriers[0]->GetSettings().characterCenterThreshold, 1.8f);
    }
    EXPECT_TRUE(GatesAt<PlayerPositionTransitionActivator>(engine, at(g1, 0.8f)).empty());
    // A gate has the component of its own kind and not the other; g2 is checked the other way
    // round below.
    EXPECT_TRUE(GatesAt<RoomGateCharacterMover>(engine, at(g1, 0.f)).empty());

    // g2 (push) pushes all the way: its volume runs from before its start to its end.
    for (float t : {-0.1f, 0.5f, 0.95f}) {
        auto pushers = GatesAt<RoomGateCharacterMover>(engine, at(g2, t));
        ASSERT_EQ(pushers.size(), 1u) << t;
        EXPECT_EQ(pushers[0]->CustomLine(), g2);
    }
    EXPECT_TRUE(GatesAt<RoomGateCharacterMover>(engine, at(g2, 1.1f)).empty());
    EXPECT_TRUE(GatesAt<PlayerPositionTransitionActivator>(engine, at(g2, 0.f)).empty());
}

TEST_F(LevelMapBuilderTest, TheFloorsAreTaggedAndLaidUnderTheRooms) {
    engine::Object& level = BuildFixture();
    Room::RoomsProvider rooms(level);
    auto& entry = Must(rooms.GetRoom(0).GetRoomConstructor());
    engine::Object* floor = entry.GetWallGenerationData(Direction::Down).Transform();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->Tag(), "Floor");
    auto boxes = floor->GetAll<engine::BoxCollider>();
    // A single box means that the floor is one unbroken piece.
    ASSERT_EQ(boxes.size(), 1u);
    // The box's offset is local to the floor object, so it is turned into world coordinates before
    // the comparison.
    Vec2 center = floor->TransformPoint(boxes[0]->Offset());
    EXPECT_NEAR(center.x, 6.f, 1e-4f);
    // With the top at y = 1 and the centre at 0.75, the floor is 0.5 thick and reaches down to y =
    // 0.5.
    EXPECT_NEAR(center.y, 0.75f, 1e-4f);  // half the thickness below the floor at y = 1
}

}  // namespace
}  // namespace Lumiro::LevelManagement
