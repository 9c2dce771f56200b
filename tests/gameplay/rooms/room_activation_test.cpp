/*
 * Drives the one-way gap controllers, the activator of room objects and the camera applier through
 * one fake that plays their collaborators. Each test lays out rooms, wires the component under
 * test to the fake, then moves the cat or raises a signal and checks trigger flags, a journal or
 * recorded camera calls. Gates must exist before the walls are built, and the walls before a gap
 * is looked up, because the passages come from that build. The fake stores the current room before
 * raising the change, so a handler that asks for it already sees the new room.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "gameplay/rooms/activation/activable_when_player_inside_room_object.h"
#include "gameplay/rooms/activation/passages_triggers_controller.h"
#include "gameplay/rooms/activation/room_camera_data.h"
#include "gameplay/rooms/activation/room_camera_data_applier.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/activation/when_player_inside_room_objects_activator.h"
#include "gameplay/rooms/graph/rooms_neighbors_provider.h"
#include "gameplay/rooms/graph/rooms_provider.h"
#include "room_fixture.h"

namespace Lumiro::Room {
namespace {

using engine::Vec2;
using Objects::Direction;

/// Stands in for the room tracker, the character provider, the checkpoint loader and the camera.
struct FakeRace final : IPlayerRoomEvents, IPlayerBody, ICheckpointEvents, IRoomCamera {
    engine::Signal<RoomInfo*> roomChanged;
    engine::Signal<> loaded;
    RoomInfo* current = nullptr;
    // Null stands for no character in the scene.
    const engine::Collider* body = nullptr;
    struct Sent {
        Objects::Bounds bounds;
        bool tube;
        // Borrowed pointer, so the graph that supplied it has to live until the checks have read
        // it.
        const RoomNeighbors* neighbors;
    };
    std::vector<Sent> sent;

    engine::Signal<RoomInfo*>& OnCharacterChangeRoom() override { return roomChanged; }
    RoomInfo* CurrentPlayerRoom() const override { return current; }
    const engine::Collider* PlayerCollider() const override { return body; }
    engine::Signal<>& CheckpointLoaded() override { return loaded; }
    void StartRoomTransition(const Objects::Bounds& b, bool tube, const RoomNeighbors* n) override {
        sent.push_back({b, tube, n});
    }
    void Enter(RoomInfo* room) {
        current = room;
        roomChanged.Raise(room);
    }
};

struct RoomActivationTest : testing_rooms::RoomFixture {
    FakeRace race;
    engine::Object* cat = nullptr;

    void SetUp() override {
        cat = &scene.CreateObject("Cat");
        race.body = &cat->Add<engine::BoxCollider>(Vec2(0.8f, 0.8f));
    }
    void PutCat(Vec2 at) {
        cat->SetPosition(at);
        Frame();  // lets the physics see the move
    }
    // The fake fills all three collaborator roles, so a test steers the controller through
    // `current`, `body` and the two signals. The room object must already carry its RoomInfo,
    // which BuiltRoom adds.
    PassagesTriggersController& OneWay(RoomConstructor& room) {
        auto& c = room.GetObject().Add<PassagesTriggersController>();
        c.Construct(room.GetObject().Get<RoomInfo>(), &race, &race, &race);
        return c;
    }
    // `at` throws when the side has fewer passages than asked for, so a gate that failed to cut
    // the wall shows up as an error here. With the gates used below, index 0 is the gap at y 1 and
    // index 1 the one at y 7.
    static engine::BoxCollider& Gap(RoomConstructor& room, Direction side, size_t i = 0) {
        return *room.GetWallGenerationData(side).Passages().at(i).Collider;
    }
};

TEST_F(RoomActivationTest, GapsCloseOnceTheWholeCatIsBeyondThem) {
    RoomConstructor& a = BuiltRoom("A", 0.f, 0.f, 10.f, 10.f);
    RoomConstructor& b = BuiltRoom("B", 11.f, 0.f, 21.f, 10.f);
    // The path from x 8 to 13 crosses A's right side at 10 and B's left side at 11, so this one
    // gate cuts a gap in both rooms. It is 2 wide, so the gap covers y 0 to 2 and the cat at y 1
    // fits through.
    Gate(*a.GetObject().Get<RoomInfo>(), {8.f, 1.f}, {13.f, 1.f});
    Gate(*a.GetObject().Get<RoomInfo>(), {8.f, 7.f}, {13.f, 7.f}, 2.f, true);  // always open
    a.BuildCollidersAndUpdateMask();
    b.BuildCollidersAndUpdateMask();
    OneWay(a);
    OneWay(b);
    // Expected trigger flags for a cat centred at x, which reaches 0.4 to either side. At 10.8 its
    // left edge is 10.4, still inside A's gap; at 10.95 it is 10.55, past 10.5, so A closes. At
    // 11.39 it is 10.99, just short of 11, and at 11.5 it is 11.1, so B closes too.
    struct Step {
        float x;
        bool aOpen, bOpen;
    };
    // A's gap spans x 10 to 10.5 and B's 10.5 to 11; the cat is 0.8 wide.
    for (Step s : {Step{9.f, true, true}, Step{10.8f, true, true}, Step{10.95f, false, true},
                   Step{11.39f, false, true}, Step{11.5f, false, false}}) {
        PutCat({s.x, 1.f});
        // No room has been entered before this step, yet A's gap has already closed, so the gaps
        // follow the cat's position even without a room change.
        if (s.x == 11.5f) {
            race.Enter(b.GetObject().Get<RoomInfo>());  // both rooms update once on the change
            EXPECT_FALSE(a.GetObject().Get<PassagesTriggersController>()->Enabled());
            EXPECT_TRUE(b.GetObject().Get<PassagesTriggersController>()->Enabled());
        }
        EXPECT_EQ(Gap(a, Direction::Right).IsTrigger(), s.aOpen) << "cat at " << s.x;
        EXPECT_EQ(Gap(b, Direction::Left).IsTrigger(), s.bOpen) << "cat at " << s.x;
        EXPECT_TRUE(Gap(a, Direction::Right, 1).IsTrigger()) << "always open, cat at " << s.x;
    }
}

TEST_F(RoomActivationTest, ARespawnReopensTheGapsAtTheEndOfThatFrame) {
    RoomConstructor& a = BuiltRoom("A", 0.f, 0.f, 10.f, 10.f);
    RoomConstructor& b = BuiltRoom("B", 11.f, 0.f, 21.f, 10.f);
    Gate(*a.GetObject().Get<RoomInfo>(), {8.f, 1.f}, {13.f, 1.f});
    a.BuildCollidersAndUpdateMask();
    b.BuildCollidersAndUpdateMask();
    OneWay(a);
    OneWay(b);
    PutCat({13.f, 1.f});
    race.Enter(b.GetObject().Get<RoomInfo>());
    EXPECT_FALSE(Gap(a, Direction::Right).IsTrigger());
    // The position is set without PutCat, which would run a frame too early. The current room also
    // stays B, so A reopens only if its switched-off controller still hears the checkpoint signal.
    cat->SetPosition(Vec2(5.f, 1.f));  // respawned in A, whose controller is off
    race.loaded.Raise();
    // Raising the signal alone must not reopen the gap; the work waits for the frame below.
    EXPECT_FALSE(Gap(a, Direction::Right).IsTrigger());
    Frame();
    EXPECT_TRUE(Gap(a, Direction::Right).IsTrigger());
    EXPECT_TRUE(Gap(b, Direction::Left).IsTrigger());
}

TEST_F(RoomActivationTest, WithoutACharacterTheGapsKeepTheirState) {
    RoomConstructor& a = BuiltRoom("A", 0.f, 0.f, 10.f, 10.f);
    Gate(*a.GetObject().Get<RoomInfo>(), {8.f, 1.f}, {13.f, 1.f});
    a.BuildCollidersAndUpdateMask();
    OneWay(a);
    // The gap is a trigger from the build, so a frame with no collider to measure must leave it
    // open.
    race.body = nullptr;
    Frame();
    EXPECT_TRUE(Gap(a, Direction::Right).IsTrigger());
}

/// Writes its activations into a journal.
class Lamp final : public ActivableWhenPlayerInsideRoomObject {
public:
    // `insideOn` picks the state while the player is in the room: true is on inside and off
    // outside, false the reverse.
    Lamp(std::vector<std::string>& journal, std::string name, bool insideOn)
        : ActivableWhenPlayerInsideRoomObject({insideOn}), journal(journal), name(std::move(name)) {}

protected:
    void OnActivated() override { journal.push_back(name + " on"); }
    void OnDeactivated() override { journal.push_back(name + " off"); }

private:
    std::vector<std::string>& journal;
    std::string name;
};

TEST_F(RoomActivationTest, ObjectsSwitchAsThePlayerMovesFromRoomToRoom) {
    std::vector<std::string> journal;
    RoomInfo& a = Room("A", 0.f, 0.f, 10.f, 10.f);
    RoomInfo& b = Room("B", 11.f, 0.f, 21.f, 10.f);
    RoomInfo& c = Room("C", 22.f, 0.f, 32.f, 10.f);
    // b-lamp sits on a child and b-shade on the room object itself. Both are found, and the
    // journal lists the shade first although it is added second.
    b.GetObject().CreateChild("lamp").Add<Lamp>(journal, "b-lamp", true);
    b.GetObject().Add<Lamp>(journal, "b-shade", false);
    c.GetObject().CreateChild("lamp").Add<Lamp>(journal, "c-lamp", true);
    RoomsProvider rooms(level);
    WhenPlayerInsideRoomObjectsActivator activator(rooms, race);
    EXPECT_EQ(journal, (std::vector<std::string>{"b-shade on", "b-lamp off", "c-lamp off"}));  // all outside
    journal.clear();
    race.Enter(&a);
    // A holds no lamps, and B and C were already outside, so objects whose state does not change
    // are not called again.
    EXPECT_TRUE(journal.empty());
    race.Enter(&b);
    EXPECT_EQ(journal, (std::vector<std::string>{"b-shade off", "b-lamp on"}));
    journal.clear();
    race.Enter(&c);
    EXPECT_EQ(journal, (std::vector<std::string>{"b-shade on", "b-lamp off", "c-lamp on"}));
    activator.Dispose();
    journal.clear();
    // Leaving C would switch c-lamp off, so an empty journal shows that the activator no longer
    // listens.
    race.Enter(&a);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoomActivationTest, TheCameraGetsTheEnteredRoomsBoundsTubeFlagAndNeighbours) {
    RoomInfo& a = Room("A", 0.f, 0.f, 10.f, 10.f);
    RoomInfo& tube = Room("Tube", 11.f, 0.f, 14.f, 30.f);
    RoomsProvider rooms(level);
    RoomsNeighborsProvider graph(rooms);
    a.GetObject().Add<RoomCameraData>().Construct(a, rooms, graph, &race);
    tube.GetObject().Add<RoomCameraData>(RoomCameraData::Settings{true}).Construct(tube, rooms, graph, &race);
    // This object is active when the applier is added, before Construct supplies the tracker, so
    // it never subscribes. The single record after the first change proves it.
    scene.CreateObject("Camera rig").Add<RoomCameraDataApplier>().Construct(&race);
    engine::Object& applier = scene.CreateObject("Applier");
    applier.SetActive(false);
    auto& live = applier.Add<RoomCameraDataApplier>();
    live.Construct(&race);
    applier.SetActive(true);  // created now, with its tracker: it subscribes
    race.Enter(&tube);
    ASSERT_EQ(race.sent.size(), 1u);
    EXPECT_TRUE(race.sent[0].tube);
    // Extents are half sizes: x 11 to 14 gives centre 12.5 and extent 1.5, and y 0 to 30 gives 15
    // and 15.
    EXPECT_EQ(race.sent[0].bounds.center, engine::Vec3(12.5f, 15.f, 0.f));
    EXPECT_EQ(race.sent[0].bounds.extents, engine::Vec3(1.5f, 15.f, 0.f));
    ASSERT_NE(race.sent[0].neighbors, nullptr);
    ASSERT_EQ(race.sent[0].neighbors->Left().size(), 1u);
    EXPECT_EQ(race.sent[0].neighbors->Left()[0].Get(), &a);
    // A room moved later keeps the bounds taken when it was made.
    a.GetObject().SetPosition(Vec2(100.f, 100.f));
    race.Enter(&a);
    ASSERT_EQ(race.sent.size(), 2u);
    EXPECT_FALSE(race.sent[1].tube);
    EXPECT_EQ(race.sent[1].bounds.center, engine::Vec3(5.f, 5.f, 0.f));
    applier.SetActive(false);  // disabled: it stops for good
    applier.SetActive(true);
    race.Enter(&tube);
    EXPECT_EQ(race.sent.size(), 2u);
}

}  // namespace
}  // namespace Lumiro::Room
