#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "gameplay/rooms/walls/material_changer.h"
#include "gameplay/rooms/walls/room_wall_view.h"
#include "gameplay/rooms/walls/scene_rooms_constructor.h"
#include "gameplay/rooms/walls/snappable_to_edge_object.h"
#include "room_fixture.h"

namespace Lumiro::Room {
namespace {

using engine::Vec2;
using Objects::Direction;
using RoomWallsTest = testing_rooms::RoomFixture;

/// Along-the-edge span and trigger flag of each live box of a side.
struct Span {
    float from, to;
    bool trigger;
};
std::vector<Span> Spans(RoomConstructor& c, Direction side) {
    std::vector<Span> spans;
    for (auto* b : testing_rooms::RoomFixture::Boxes(c, side))
        spans.push_back(
            {b->Offset().y - b->Size().y / 2.f, b->Offset().y + b->Size().y / 2.f, b->IsTrigger()});
    return spans;
}
void ExpectSpans(const std::vector<Span>& got, const std::vector<Span>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].from, want[i].from, 1e-4f) << "box " << i;
        EXPECT_NEAR(got[i].to, want[i].to, 1e-4f) << "box " << i;
        EXPECT_EQ(got[i].trigger, want[i].trigger) << "box " << i;
    }
}

TEST_F(RoomWallsTest, AClosedRoomGetsOneSolidBoxOutsideEachSide) {
    RoomConstructor& c = BuiltRoom("A", 0.f, 0.f, 10.f, 10.f);
    c.BuildCollidersAndUpdateMask();
    engine::Object& right = WallOf(c, Direction::Right);
    EXPECT_EQ(right.Position2(), Vec2(10.f, 0.f));  // the bottom-right corner, pointing up
    EXPECT_NEAR(right.Rotation(), 0.f, 1e-4f);
    auto boxes = Boxes(c, Direction::Right);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->Size(), Vec2(0.5f, 10.f));
    EXPECT_EQ(boxes[0]->Offset(), Vec2(0.25f, 5.f));
    EXPECT_FALSE(boxes[0]->IsTrigger());
    // Every side's box lies just outside the room.
    struct Outside {
        Direction side;
        Vec2 center;
    };
    for (Outside o : {Outside{Direction::Left, {-0.25f, 5.f}}, Outside{Direction::Right, {10.25f, 5.f}},
                      Outside{Direction::Up, {5.f, 10.25f}}, Outside{Direction::Down, {5.f, -0.25f}}}) {
        auto sideBoxes = Boxes(c, o.side);
        ASSERT_EQ(sideBoxes.size(), 1u);
        Vec2 world = sideBoxes[0]->GetObject().TransformPoint(sideBoxes[0]->Offset());
        EXPECT_NEAR(world.x, o.center.x, 1e-4f) << Objects::DirectionName(o.side);
        EXPECT_NEAR(world.y, o.center.y, 1e-4f) << Objects::DirectionName(o.side);
    }
    EXPECT_EQ(WallOf(c, Direction::Down).Tag(), "Floor");
    EXPECT_EQ(WallOf(c, Direction::Up).Tag(), "Wall");
    EXPECT_TRUE(c.GetWallGenerationData(Direction::Right).Passages().empty());
}

TEST_F(RoomWallsTest, GatesCutGapsOfTheirWidthCentredOnTheirPath) {
    struct Case {
        std::vector<float> heights;  // where gates cross the right side, in scene order
        std::vector<Span> spans;
    };
    const std::vector<Case> cases = {
        {{3.f}, {{0.f, 2.f, false}, {2.f, 4.f, true}, {4.f, 10.f, false}}},
        // An opening that reaches a corner stops there, and the wall closes the corner square beyond it,
        // so no hole opens under the way through to a room set apart; at either end.
        {{0.5f}, {{-0.5f, 0.f, false}, {0.f, 1.5f, true}, {1.5f, 10.f, false}}},
        {{9.6f}, {{0.f, 8.6f, false}, {8.6f, 10.f, true}, {10.f, 10.5f, false}}},
        // Laid out bottom to top whatever the scene order.
        {{7.f, 2.f},
         {{0.f, 1.f, false}, {1.f, 3.f, true}, {3.f, 6.f, false}, {6.f, 8.f, true}, {8.f, 10.f, false}}},
    };
    for (const Case& c : cases) {
        engine::Object& holder = level.CreateChild("holder");
        RoomConstructor& room = BuiltRoom("A", 0.f, 0.f, 10.f, 10.f);
        room.GetObject().SetParent(&holder);
        RoomInfo& info = *room.GetObject().Get<RoomInfo>();
        for (float h : c.heights) Gate(info, {8.f, h}, {13.f, h});
        room.BuildCollidersAndUpdateMask();
        ExpectSpans(Spans(room, Direction::Right), c.spans);
        const auto& passages = room.GetWallGenerationData(Direction::Right).Passages();
        ASSERT_EQ(passages.size(), c.heights.size());
        for (const Passage& p : passages) {
            EXPECT_TRUE(p.Collider->IsTrigger());
            EXPECT_EQ(p.Direction, Direction::Right);
        }
        ExpectSpans(Spans(room, Direction::Left), {{0.f, 10.f, false}});
        holder.SetActive(false);  // out of the scene's gates for the next case
        for (auto* g : holder.GetAllInChildren<Objects::Gates::PassageInfo>(true)) g->GetObject().Destroy();
        holder.Destroy();
        Frame();
    }
}

TEST_F(RoomWallsTest, AGateOpensOnlySidesCloserThanItsInfluence) {
    // The gate's position is one unit behind its start: (8, 3) for a start at (9, 3); the hit is 2 away.
    for (float influence : {2.f, 2.01f}) {
        engine::Object& holder = level.CreateChild("holder");
        RoomConstructor& room = BuiltRoom("A", 0.f, 0.f, 10.f, 10.f, {influence});
        room.GetObject().SetParent(&holder);
        Gate(*room.GetObject().Get<RoomInfo>(), {9.f, 3.f}, {12.f, 3.f});
        room.BuildCollidersAndUpdateMask();
        EXPECT_EQ(Boxes(room, Direction::Right).size(), influence > 2.f ? 3u : 1u) << influence;
        for (auto* g : holder.GetAllInChildren<Objects::Gates::PassageInfo>(true)) g->GetObject().Destroy();
        holder.Destroy();
        Frame();
    }
}

TEST_F(RoomWallsTest, AGateOpensBothRoomsAndLinksThemOnce) {
    RoomConstructor& a = BuiltRoom("A", 0.f, 0.f, 10.f, 10.f, {6.f});
    RoomConstructor& b = BuiltRoom("B", 11.f, 0.f, 21.f, 10.f);
    RoomInfo& roomA = *a.GetObject().Get<RoomInfo>();
    Gate(roomA, {8.f, 3.f}, {13.f, 3.f});
    Gate(roomA, {8.f, 7.f}, {14.f, 7.f});  // also into B: B is linked once
    Gate(roomA, {2.f, 2.f}, {6.f, 2.f});   // ends in A: no link; its ray meets A's side 9 away and B's 10
    SceneRoomsConstructor::ConstructAllRooms(scene);  // every room of the scene, walls then next rooms
    EXPECT_EQ(a.GetWallGenerationData(Direction::Right).Passages().size(), 2u);
    ExpectSpans(
        Spans(b, Direction::Left),
        {{0.f, 2.f, false}, {2.f, 4.f, true}, {4.f, 6.f, false}, {6.f, 8.f, true}, {8.f, 10.f, false}});
    ASSERT_EQ(roomA.NextRooms().size(), 1u);
    EXPECT_EQ(roomA.NextRooms()[0].Get(), b.GetObject().Get<RoomInfo>());
    EXPECT_TRUE(b.GetObject().Get<RoomInfo>()->NextRooms().empty());
    // B's gap passage leads right in its wall's frame too (the left wall points up like the right).
    EXPECT_EQ(b.GetWallGenerationData(Direction::Left).Passages()[0].Direction, Direction::Right);
}

TEST_F(RoomWallsTest, GenerationCanBeRepeatedAndTheArtFollows) {
    RoomConstructor& c = BuiltRoom("A", 0.f, 0.f, 10.f, 10.f);
    auto& view = c.GetObject().Add<RoomWallView>();
    Gate(*c.GetObject().Get<RoomInfo>(), {8.f, 3.f}, {13.f, 3.f});
    c.BuildCollidersAndUpdateMask();
    c.BuildCollidersAndUpdateMask();
    EXPECT_EQ(Boxes(c, Direction::Right).size(), 3u);
    EXPECT_EQ(c.GetWallGenerationData(Direction::Right).Passages().size(), 1u);
    EXPECT_EQ(view.ArtCount(), 5u);  // one piece per solid box: 2 on the right, 1 on each other side
    Frame();
    EXPECT_EQ(WallOf(c, Direction::Right).GetAll<engine::BoxCollider>().size(), 3u);
}

TEST_F(RoomWallsTest, AWallObjectOutsideAnyRoomIsRefused) {
    RoomConstructor& c = BuiltRoom("A", 0.f, 0.f, 10.f, 10.f);
    WallOf(c, Direction::Up).SetParent(nullptr);
    try {
        c.BuildCollidersAndUpdateMask();
        FAIL() << "expected a missing-component error";
    } catch (const MissingComponentError& e) {
        EXPECT_STREQ(e.what(), "Object must contain RoomInfo component in parent!");
    }
    EXPECT_EQ(Boxes(c, Direction::Right).size(), 1u);  // sides before it stay generated
}

TEST_F(RoomWallsTest, SnappedObjectsPointAlongTheSideAndRoundTheirTurn) {
    RoomConstructor& c = BuiltRoom("A", 0.f, 0.f, 10.f, 10.f);
    engine::Object& spikes = c.GetObject().CreateChild("Spikes");
    spikes.SetPosition(Vec2(5.f, 5.f));
    spikes.Add<Utilites::CustomLine>(Vec2(0.f), Vec2(0.5f, -1.f));  // down and right: meets only the floor
    spikes.Add<Objects::SnappableToEdgeObject>();
    c.SnapObjectsToEdges();
    // The line now points straight into the floor (along its normal, on the line's side) and starts on it.
    EXPECT_NEAR(spikes.Position2().x, 7.5f, 1e-4f);
    EXPECT_NEAR(spikes.Position2().y, 0.f, 1e-4f);
    EXPECT_NEAR(spikes.Rotation(), -std::atan(0.5f) * engine::Rad2Deg, 1e-3f);
    Vec2 d = spikes.Get<Utilites::CustomLine>()->TransformedDirection();
    EXPECT_NEAR(d.x, 0.f, 1e-4f);
    EXPECT_NEAR(d.y, -1.f, 1e-4f);
    struct Case {
        float in, out;
    };
    for (Case r :
         {Case{44.f, 0.f}, Case{46.f, 90.f}, Case{45.f, 0.f}, Case{359.f, 360.f}, Case{-50.f, -90.f}})
        EXPECT_EQ(Objects::SnappableToEdgeObject::RoundAngle(r.in, 90.f), r.out) << r.in;
}

TEST_F(RoomWallsTest, MaterialGroupsDressTheRoomArtTheTaggedInsidesAndTheGlobalRoot) {
    auto art = [](engine::Object& parent, const char* name, const char* tag = "") -> engine::SpriteRenderer& {
        engine::Object& o = parent.CreateChild(name);
        o.SetTag(tag);
        return o.Add<engine::SpriteRenderer>();
    };
    engine::Object& room = level.CreateChild("Art");
    auto& mask = art(room, "Mask");
    auto& background = art(room, "Background");
    auto& floor = art(room, "Floor");
    auto& inside = art(background.GetObject(), "Lamp", "InsideRoom");  // any depth
    auto& untagged = art(room, "Sign");
    engine::Object& global = scene.CreateObject("Props");
    auto& prop = art(global, "Crate");
    auto& hidden = art(global, "Hidden");
    hidden.GetObject().SetActive(false);

    auto material = [] { return std::make_shared<engine::Material>(); };
    const std::vector<MaterialGroup> groups{{material(), material()}, {material(), material()}};
    EXPECT_EQ(groups[0], (MaterialGroup{groups[0].maskMaterial, groups[0].spriteMaterial}));
    EXPECT_FALSE(groups[0] == groups[1]);
    EXPECT_EQ(std::hash<MaterialGroup>{}(groups[0]),
              std::hash<MaterialGroup>{}({groups[0].maskMaterial, groups[0].spriteMaterial}));

    MaterialChanger::References refs;
    refs.maskReference = &mask.GetObject();
    refs.backgroundReference = &background.GetObject();
    refs.floorReference = &floor.GetObject();
    refs.globalMaterialRoot = &global;
    auto& changer = room.Add<MaterialChanger>(refs, groups);
    EXPECT_EQ(changer.GetAvailableGroups(), (std::vector<int>{0, 1}));
    changer.SetGroupNumberToApply(1);
    EXPECT_EQ(mask.GetMaterial(), groups[1].maskMaterial);
    for (engine::SpriteRenderer* r : {&background, &floor, &inside, &prop})
        EXPECT_EQ(r->GetMaterial(), groups[1].spriteMaterial) << r->GetObject().Name();
    EXPECT_EQ(untagged.GetMaterial(), nullptr);
    EXPECT_EQ(hidden.GetMaterial(), nullptr);  // only active renderers under the global root
    changer.SetGroupNumberToApply(5);          // no such group: nothing changes
    EXPECT_EQ(changer.GroupNumberToApply(), 1);
}

}  // namespace
}  // namespace Lumiro::Room
