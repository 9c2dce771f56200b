/*
 * Checks how rooms under a root get their ids, how points and areas are matched to a room, and
 * which rooms the graph accepts as neighbours on each side. Every test places its rooms first,
 * then builds RoomsProvider over the root and, where needed, RoomsNeighborsProvider over that. Ids
 * here match the order in which the rooms are made, so 0 is the first one. After a room moves,
 * both providers are built again.
 */
#include <gtest/gtest.h>

#include "gameplay/rooms/graph/room_neighbors.h"
#include "gameplay/rooms/graph/rooms_neighbors_provider.h"
#include "gameplay/rooms/graph/rooms_provider.h"
#include "room_fixture.h"

namespace Lumiro::Room {
namespace {

using engine::Vec2;
using Objects::Direction;
using RoomGraphTest = testing_rooms::RoomFixture;

// Keeps the order of the list, so comparing the result checks the order of neighbours as well as
// which rooms they are.
std::vector<std::string> Names(const RoomNeighbors::List& list) {
    std::vector<std::string> names;
    for (const auto& r : list) names.push_back(r->GetObject().Name());
    return names;
}

TEST_F(RoomGraphTest, IdsFollowTheHierarchyAndLookupsTakeTheLowestId) {
    RoomInfo& a = Room("A", 0.f, 0.f, 10.f, 10.f);
    // A nested room is numbered right after its parent and before the parent's next sibling: A is
    // 0, Nested 1 and B 2.
    Room("Nested", 1.f, 1.f, 2.f, 2.f, &a.GetObject());
    RoomInfo& b = Room("B", 10.f, 0.f, 20.f, 10.f);
    b.GetObject().SetActive(false);  // inactive rooms count too
    RoomsProvider rooms(level);
    ASSERT_EQ(rooms.Count(), 3);
    EXPECT_EQ(rooms.GetRoom(1).GetObject().Name(), "Nested");
    EXPECT_EQ(rooms.GetRoomId(b), 2);
    EXPECT_EQ(rooms.GetRoomIdByPoint({10.f, 5.f}), 0);  // the shared border belongs to the lower id
    EXPECT_EQ(rooms.GetRoomIdByPoint({15.f, 5.f}), 2);
    EXPECT_EQ(rooms.GetRoomIdByPoint({25.f, 5.f}), -1);
    // Starts as a valid pointer so that the failed lookup has to reset it to null.
    RoomInfo* found = &a;
    EXPECT_FALSE(rooms.TryGetRoomByPoint({-1.f, 5.f}, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(rooms.TryGetRoomByArea(
        Objects::QuadrangleArea2D({12.f, 4.f}, {14.f, 4.f}, {12.f, 2.f}, {14.f, 2.f}), found));
    EXPECT_EQ(found, &b);
    // This area runs from x 8 to 12 across the border at 10, so neither A nor B holds all of it
    // and the lookup fails.
    EXPECT_FALSE(rooms.TryGetRoomByArea(
        Objects::QuadrangleArea2D({8.f, 4.f}, {12.f, 4.f}, {8.f, 2.f}, {12.f, 2.f}), found));
    EXPECT_THROW((void)rooms.GetRoom(3), std::out_of_range);
    engine::Object& other = scene.CreateObject("Other");
    // The room lies under another root, so it has no id in this list. Asking for it throws,
    // whereas a point outside every room gives -1.
    RoomInfo& stranger = Room("Stranger", 50.f, 0.f, 60.f, 10.f, &other);
    EXPECT_THROW((void)rooms.GetRoomId(stranger), std::out_of_range);
}

TEST_F(RoomGraphTest, NeighboursLieCloserThanTheMaximumGap) {
    struct Case {
        float gap;
        bool neighbour;
    };
    // T ends at x 10, so R starts at 12.9 or 13. The limit is exclusive: a gap of exactly 3 is
    // already too far.
    for (Case c : {Case{2.9f, true}, Case{3.0f, false}}) {
        engine::Object& holder = level.CreateChild("holder");
        Room("T", 0.f, 0.f, 10.f, 10.f, &holder);
        Room("R", 10.f + c.gap, 0.f, 20.f, 10.f, &holder);
        RoomsProvider rooms(holder);
        RoomsNeighborsProvider graph(rooms, 3.f);
        EXPECT_EQ(graph.GetNeighbors(0).Right().size(), c.neighbour ? 1u : 0u) << "gap " << c.gap;
        EXPECT_EQ(graph.GetNeighbors(1).Left().size(), c.neighbour ? 1u : 0u) << "gap " << c.gap;
        EXPECT_TRUE(graph.GetNeighbors(0).Left().empty());
        holder.SetParent(nullptr);
        holder.Destroy();
    }
}

TEST_F(RoomGraphTest, TouchingFacingEdgesShadowEachOther) {
    Room("T", 0.f, 0.f, 10.f, 10.f);
    Room("Low", 10.5f, 0.f, 20.f, 5.f);
    RoomInfo& high = Room("High", 10.5f, 5.f, 20.f, 10.f);
    {
        RoomsProvider rooms(level);
        RoomsNeighborsProvider graph(rooms);
        // Low and High both face T at x 10.5 and meet at y 5, so only Low, the one with the lower
        // id, is kept.
        EXPECT_EQ(Names(graph.GetNeighbors(0).Right()), (std::vector<std::string>{"Low"}));
    }
    // The centre keeps its x of 15.25, so the distance to T is unchanged; a shift of 0.05 upwards
    // is enough for both rooms to count.
    high.GetObject().SetPosition(Vec2(15.25f, 7.55f));  // now [5.1, 10]: the edges no longer touch
    RoomsProvider rooms(level);
    RoomsNeighborsProvider graph(rooms);
    EXPECT_EQ(Names(graph.GetNeighbors(0).Right()), (std::vector<std::string>{"Low", "High"}));
}

TEST_F(RoomGraphTest, ARoomBehindANeighbourIsHidden) {
    Room("T", 0.f, 0.f, 10.f, 10.f);
    Room("Near", 10.5f, 0.f, 11.5f, 10.f);
    Room("Behind", 12.f, 2.f, 13.f, 8.f);  // 2 from T's right edge, but behind Near
    RoomsProvider rooms(level);
    RoomsNeighborsProvider graph(rooms);
    // Near spans y 0 to 10 and so covers Behind's 2 to 8 as seen from T. Near itself has a room
    // 0.5 away on either side.
    EXPECT_EQ(Names(graph.GetNeighbors(0).Right()), (std::vector<std::string>{"Near"}));
    EXPECT_EQ(Names(graph.GetNeighbors(1).Left()), (std::vector<std::string>{"T"}));
    EXPECT_EQ(Names(graph.GetNeighbors(1).Right()), (std::vector<std::string>{"Behind"}));
}

TEST_F(RoomGraphTest, ARoomFoundInTwoDirectionsKeepsTheLater) {
    Room("T", 0.f, 0.f, 10.f, 10.f);
    Room("UpRight", 10.5f, 10.5f, 20.f, 20.f);
    Room("DownLeft", -10.f, -10.f, -0.5f, -0.5f);
    RoomsProvider rooms(level);
    RoomsNeighborsProvider graph(rooms);
    const RoomNeighbors& n = graph.GetNeighbors(0);
    // UpRight lies 0.5 to the right of T and 0.5 above it, so it qualifies for both sides and ends
    // up only in Top. DownLeft likewise moves from Left to Bottom.
    EXPECT_TRUE(n.Right().empty());
    EXPECT_EQ(Names(n.Top()), (std::vector<std::string>{"UpRight"}));
    EXPECT_TRUE(n.Left().empty());
    EXPECT_EQ(Names(n.Bottom()), (std::vector<std::string>{"DownLeft"}));
    EXPECT_EQ(Names(n.GetNeighbor(Direction::Up)), Names(n.Top()));
    EXPECT_THROW((void)n.GetNeighbor(static_cast<Direction>(9)), Objects::NotImplementedError);
    EXPECT_THROW((void)graph.GetNeighbors(3), std::out_of_range);
}

TEST_F(RoomGraphTest, AnOffsetNeighbourMeasuresTheGapBetweenClampedEnds) {
    Room("T", 0.f, 0.f, 10.f, 10.f);
    Room("Offset", 11.f, 11.f, 20.f, 20.f);  // 1 right, 1 up: the clamped ends are sqrt(2) apart
    RoomsProvider rooms(level);
    // The limit of 1.5 just admits the diagonal gap from (10, 10) to (11, 11), about 1.414.
    RoomsNeighborsProvider graph(rooms, 1.5f);
    float distance = 0.f;
    EXPECT_TRUE(graph.TryGetDistanceToCurrentRoom(graph.GetRoomEdge(0, Direction::Right), {10.f, 5.f},
                                                  graph.GetRoomEdge(1, Direction::Left), {}, Direction::Right,
                                                  distance));
    EXPECT_NEAR(distance, std::sqrt(2.f), 1e-5f);
}

TEST_F(RoomGraphTest, ASingleRoomHasNoNeighbours) {
    Room("Only", 0.f, 0.f, 10.f, 10.f);
    RoomsProvider rooms(level);
    RoomsNeighborsProvider graph(rooms);
    for (Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down})
        EXPECT_TRUE(graph.GetNeighbors(0).GetNeighbor(d).empty());
    // An id of -1, the answer for a point in no room, gives an empty list here, while GetNeighbors
    // throws for an id past the end.
    EXPECT_TRUE(graph.FindAllNeighbors(-1, Direction::Left).empty());
}

}  // namespace
}  // namespace Lumiro::Room
