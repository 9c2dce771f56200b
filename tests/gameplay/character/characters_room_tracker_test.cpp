/*
 * Drives a room tracker across two rooms that share an edge and checks which room it reports for
 * the cat and for a rival, and which changes it announces. The fixture builds the level before the
 * tracker and logs player announcements by room name in `changes`. Tests move something, then call
 * Tick and compare. The current room and the announcements are checked apart, because the cat can
 * be in no room without an event being raised.
 */
#include <gtest/gtest.h>

#include <array>

#include "character_rig.h"
#include "gameplay/character/rooms/characters_room_tracker.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/rooms_provider.h"

namespace Lumiro::Character::testing {
namespace {

struct TestLevelRooms final : ILevelRooms {
    const Room::RoomsProvider* rooms = nullptr;
    const Room::RoomInfo* start = nullptr;
    const Room::RoomsProvider* CurrentRoomsProvider() const override { return rooms; }
    const Room::RoomInfo* StartRoom() const override { return start; }
};

/// Two rooms side by side, A = [-6, 5] x [0, 6] and B = [5, 16] x [0, 6], on one floor.
struct TwoRooms : CharacterRig {
    TestLevelRooms levelRooms;
    // `levelRooms` keeps a raw pointer to this provider, so it has to stay alive as long as the
    // tracker is used.
    std::unique_ptr<Room::RoomsProvider> rooms;
    std::unique_ptr<CharactersRoomTracker> tracker;
    Room::RoomInfo* a = nullptr;
    Room::RoomInfo* b = nullptr;
    std::vector<std::string> changes;

    // The object sits at the middle of the room and the corners are local to it, in the order top
    // left, top right, bottom left, bottom right. For A, x0 = -6 and x1 = 5 give a centre of -0.5
    // and h = 5.5, so the corners land at -6 and 5.
    Room::RoomInfo& MakeRoom(engine::Object& level, const std::string& name, float x0, float x1) {
        engine::Object& o = level.CreateChild(name);
        o.SetPosition(engine::Vec2((x0 + x1) / 2.f, 3.f));
        float h = (x1 - x0) / 2.f;
        o.Add<Objects::QuadrangleArea2DProvider>(std::array<engine::Vec2, 4>{
            engine::Vec2(-h, 3.f), engine::Vec2(h, 3.f), engine::Vec2(-h, -3.f), engine::Vec2(h, -3.f)});
        return o.Add<Room::RoomInfo>();
    }
    void SetUp() override {
        CharacterRig::SetUp();
        engine::Object& level = scene.CreateObject("Level");
        a = &MakeRoom(level, "A", -6.f, 5.f);
        b = &MakeRoom(level, "B", 5.f, 16.f);
        rooms = std::make_unique<Room::RoomsProvider>(level);
        levelRooms.rooms = rooms.get();
        levelRooms.start = a;
        // Spans x -6 to 16 with its top at y 0, the full width of both rooms.
        Box("floor", {5.f, -0.5f}, {22.f, 1.f});
        tracker = std::make_unique<CharactersRoomTracker>(*provider, &levelRooms);
        // Connected before a cat is spawned, so the announcement made at creation is caught too. A
        // null room is logged as "none", so an event for merely leaving a room would show up in
        // `changes`.
        tracker->OnCharacterChangeRoom().Connect(
            [this](Room::RoomInfo* room) { changes.push_back(room ? room->GetObject().Name() : "none"); });
    }
    void TearDown() override {
        // Dispose comes while the provider it is subscribed to still exists. One test has already
        // disposed the tracker by now, so a second call must be harmless.
        tracker->Dispose();
        tracker.reset();
        CharacterRig::TearDown();
    }
    // The engine frame goes first, so the tracker looks at where things stand after it.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            tracker->Tick();
        }
    }
    std::string Current() const {
        Room::RoomInfo* room = tracker->CurrentPlayerRoom();
        return room ? room->GetObject().Name() : "none";
    }
};

using CharactersRoomTrackerTest = TwoRooms;

TEST_F(CharactersRoomTrackerTest, RunningThroughAPassageLeavesTheRoomThenEntersTheNextOnce) {
    CharacterObject& cat = Spawn({3.f, 0.f});
    EXPECT_EQ(changes, std::vector<std::string>{"A"});  // the first room is announced at creation
    EXPECT_TRUE(tracker->CharacterInStartRoom());
    EXPECT_EQ(tracker->PlayerCollider(), cat.GetCharacterMovement()->CharacterCollider2D());

    input.force = 1.f;
    std::vector<std::string> seen{Current()};
    for (int i = 0; i < 60; ++i) {
        Tick();
        // Only differences from the last entry are kept, which turns 60 samples into the sequence
        // of rooms passed.
        if (seen.back() != Current()) seen.push_back(Current());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "none", "B"}));  // in no room while straddling
    EXPECT_EQ(changes, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(tracker->CharacterInStartRoom());
}

TEST_F(CharactersRoomTrackerTest, StraddlingAndComingBackRaisesNothing) {
    CharacterObject& cat = Spawn({3.f, 0.f});
    engine::Object& body = cat.GetObject();
    body.SetPosition(engine::Vec2(4.9f, 0.f));  // half into the passage
    Tick();
    EXPECT_EQ(Current(), "none");
    body.SetPosition(engine::Vec2(3.f, 0.f));
    Tick();
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(changes, std::vector<std::string>{"A"});
    tracker->Dispose();  // no more creations are followed
    EXPECT_EQ(provider->OnCharacterCreated.Count(), 0u);
}

TEST_F(CharactersRoomTrackerTest, ARivalIsFollowedByItsAreaAndKeepsItsLastRoomWhileStraddling) {
    // The tracker only compares a rival's identity; this stands in for one.
    alignas(8) static char token[8];
    auto* bot = reinterpret_cast<Bots::BotInfo*>(token);
    engine::Object& ghost = scene.CreateObject("ghost");
    ghost.SetPosition(engine::Vec2(-20.f, 0.f));  // outside every room
    // Reads the ghost's position at each call, so moving the ghost moves its area. The area is 0.7
    // wide: at x 5 it runs from 4.65 to 5.35, across the shared edge.
    auto area = [&ghost] {
        engine::Vec2 p = ghost.Position2();
        return Objects::QuadrangleArea2D(p + engine::Vec2(-0.35f, 0.9f), p + engine::Vec2(0.35f, 0.9f),
                                         p + engine::Vec2(-0.35f, 0.f), p + engine::Vec2(0.35f, 0.f));
    };
    std::vector<std::string> botChanges;
    tracker->OnBotChangeRoom.Connect(
        [&](Bots::BotInfo&, Room::RoomInfo& room) { botChanges.push_back(room.GetObject().Name()); });
    tracker->InitializeBotsTracking({{bot, ghost.Watch(), area}});
    EXPECT_EQ(tracker->BotRoom(*bot), nullptr);
    Tick(3);
    EXPECT_TRUE(botChanges.empty());
    ghost.SetPosition(engine::Vec2(0.f, 0.f));
    Tick();
    EXPECT_EQ(botChanges, std::vector<std::string>{"A"});
    ghost.SetPosition(engine::Vec2(5.f, 0.f));  // straddling: still A
    Tick();
    EXPECT_EQ(tracker->BotRoom(*bot), a);
    ghost.SetPosition(engine::Vec2(8.f, 0.f));
    Tick();
    EXPECT_EQ(botChanges, (std::vector<std::string>{"A", "B"}));
    // Set up again inside a room: recorded without an event.
    tracker->InitializeBotsTracking({{bot, ghost.Watch(), area}});
    EXPECT_EQ(tracker->BotRoom(*bot), b);
    EXPECT_EQ(botChanges.size(), 2u);
}

}  // namespace
}  // namespace Lumiro::Character::testing
