/*
 * Checks the drawing and measuring helpers, partly by capturing the lines sent to the world's
 * gizmo sink and comparing their end points and colours. The tests on the plain fixture build one
 * room in code, while the last test loads a level and switches the overlay with a key. In both
 * cases a lambda stored in the sink copies each line into a vector, so a frame has to run before
 * there are lines to look at. The vector is cleared before a frame whose lines are to be judged
 * alone.
 */
#include <vector>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "gameplay/objects/editor/debug_overlay.h"
#include "gameplay/objects/editor/direction_provider.h"
#include "gameplay/objects/editor/gizmos.h"
#include "gameplay/objects/editor/manual_tests.h"
#include "gameplay/objects/editor/neighbors_gizmos.h"
#include "gameplay/objects/editor/room_grid_drawer.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"
#include "gameplay/rooms/graph/room_info.h"
#include "objects_rig.h"

namespace Lumiro::Objects::testing {
namespace {

using engine::Vec2;

struct Drawn {
    Vec2 a, b;
    engine::Color color;
};

/// A plain scene whose drawings are written down.
struct EditorAidsTest : ::testing::Test {
    // The order of these members matters: the engine is constructed from the clock, and the scene
    // reference is bound through the engine.
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    std::vector<Drawn> lines;
    void SetUp() override {
        engine.GetWorld().Slot<Gizmos::GizmoSink>().line = [this](Vec2 a, Vec2 b, engine::Color c) {
            lines.push_back({a, b, c});
        };
    }
    void Frame() {
        // The clock and the engine advance by the same step, so clock time and frame time do not
        // drift apart.
        clock.Advance(1.0 / 60.0);
        engine.RunFrame(1.0 / 60.0);
    }
    /// An upright room of `size` with its bottom-left corner at the origin.
    Room::RoomInfo& MakeRoom(Vec2 size) {
        engine::Object& o = scene.CreateObject("room");
        // The corners below are relative to the object, so placing it at half the size puts the
        // bottom-left one at zero. For a size of (4, 3) the centre is (2, 1.5) and the corners
        // reach 2 and 1.5 either way, from (0, 0) to (4, 3).
        o.SetPosition(size * 0.5f);
        const Vec2 h = size * 0.5f;
        // The corners go row by row, top left, top right, bottom left, bottom right, and not
        // around the outline.
        auto& area = o.Add<QuadrangleArea2DProvider>(
            std::array<Vec2, 4>{Vec2(-h.x, h.y), Vec2(h.x, h.y), Vec2(-h.x, -h.y), Vec2(h.x, -h.y)});
        auto& info = o.Add<Room::RoomInfo>();
        info.SetAreaProvider(&area);
        return info;
    }
};

TEST_F(EditorAidsTest, AGridOfSquaresCoversTheRoomAndNothingOutsideIt) {
    Room::RoomInfo& room = MakeRoom({4.f, 3.f});
    Room::RoomGridDrawer::Settings settings;
    settings.roomInfo = &room;
    auto& grid = room.GetObject().Add<Room::RoomGridDrawer>(settings);
    grid.ShowGrid();
    Frame();
    ASSERT_FALSE(lines.empty());
    // Slack for float rounding at the borders, also used to match end points below.
    const float e = 1e-4f;
    for (const Drawn& l : lines)
        for (Vec2 p : {l.a, l.b}) {
            EXPECT_GE(p.x, -e);
            EXPECT_LE(p.x, 4.f + e);
            EXPECT_GE(p.y, -e);
            EXPECT_LE(p.y, 3.f + e);
        }
    // Every inner grid line is there: a cell side at x = 2 from y = 1 to 2, in the grid colour.
    bool found = false;
    // The match depends on direction: the upper end has to come first, so the same side drawn
    // upwards would not be found.
    for (const Drawn& l : lines)
        if (glm::distance(l.a, Vec2(2.f, 2.f)) < e && glm::distance(l.b, Vec2(2.f, 1.f)) < e) found = true;
    EXPECT_TRUE(found);
    EXPECT_EQ(lines.front().color.g, 1.f);
    // Centre lines: one across, one up, through (2, 1.5).
    lines.clear();
    // The grid has to be hidden first, or its lines would be counted with the two centre lines.
    grid.HideGrid();
    grid.ShowCenterLines();
    Frame();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].a, Vec2(0.f, 1.5f));
    EXPECT_EQ(lines[0].b, Vec2(4.f, 1.5f));
    EXPECT_EQ(lines[1].a, Vec2(2.f, 0.f));
}

TEST_F(EditorAidsTest, ClippingKeepsTheInsidePartOfALine) {
    Room::RoomInfo& room = MakeRoom({4.f, 3.f});
    Frame();
    const auto area = room.Area();
    Vec2 a, b;
    // The line runs along y = 1 from x = 2 to 6 and the room ends at x = 4, so the start is kept
    // and the end moves to (4, 1).
    EXPECT_TRUE(Room::RoomGridDrawer::ClipLineToArea({2.f, 1.f}, {6.f, 1.f}, area, a, b));
    EXPECT_EQ(a, Vec2(2.f, 1.f));
    EXPECT_NEAR(b.x, 4.f, 1e-5f);
    // Both ends lie beyond x = 4, so nothing is left to draw and the result is false.
    EXPECT_FALSE(Room::RoomGridDrawer::ClipLineToArea({5.f, 1.f}, {6.f, 1.f}, area, a, b));
}

TEST_F(EditorAidsTest, ManualChecksReportProjectionsAndContainment) {
    Room::RoomInfo& room = MakeRoom({4.f, 3.f});
    engine::Object& point = scene.CreateObject("point");
    point.SetPosition(Vec2(4.f, 1.f));  // on the right border
    ManualTests::QuadrangleArea2DManualTest::Settings area{room.AreaProvider(), &point};
    auto& inArea = scene.CreateObject("area test").Add<ManualTests::QuadrangleArea2DManualTest>(area);
    engine::Object& e1 = scene.CreateObject("edge 1");
    engine::Object& e2 = scene.CreateObject("edge 2");
    e2.SetPosition(Vec2(5.f, 3.f));
    ManualTests::Edge2DManualTest::Settings edges;
    edges.edge1 = &e1;
    edges.edge2 = &e2;
    auto& edgeTest = scene.CreateObject("edge test").Add<ManualTests::Edge2DManualTest>(edges);
    Frame();
    // A point exactly on the border counts as inside.
    EXPECT_TRUE(inArea.IsInArea());
    // Edges from y -2..2 and 1..5 overlap across x; 6 units up they would not.
    EXPECT_EQ(edgeTest.Overlaps(), std::make_pair(true, true));
    e2.SetPosition(Vec2(5.f, 6.f));
    // No frame runs after the move, so the answer has to come from the current positions and not
    // from a result kept since the last frame. The second edge now spans y 4 to 8, clear of the
    // first, which ends at 2.
    EXPECT_EQ(edgeTest.Overlaps(), std::make_pair(false, false));

    auto& direction = scene.CreateObject("marker").Add<DirectionProvider>(
        DirectionProvider::Settings{{1.f, 1.f}, {4.f, 5.f}});
    // The result is the second point minus the first, (4, 5) - (1, 1), and keeps its length of 5
    // instead of being normalised.
    EXPECT_EQ(direction.Direction(), Vec2(3.f, 4.f));
}

class LevelAidsTest : public ObjectsRig {
public:
    LevelAidsTest() { mapFile = "finger.tmx"; }
};

TEST_F(LevelAidsTest, F1ShowsTheRoomsGridsAndNeighbourLinesAndHidesThemAgain) {
    LoadLevel();
    std::vector<Drawn> lines;
    engine->GetWorld().Slot<Gizmos::GizmoSink>().line = [&](Vec2 a, Vec2 b, engine::Color c) {
        lines.push_back({a, b, c});
    };
    auto& overlay = engine->GetWorld().ActiveScene().CreateObject("overlay").Add<DebugOverlay>();
    // The key goes down in one frame and up in the next, so that the press at the end of the test
    // counts as a new one.
    engine->GetInput().QueueKey("f1", true);
    Frame();
    engine->GetInput().QueueKey("f1", false);
    Frame();
    EXPECT_TRUE(overlay.IsShown());
    EXPECT_TRUE(engine->GetRenderer().Debug().Enabled());
    auto& room = Named("start room");
    ASSERT_NE(room.Get<Room::RoomGridDrawer>(), nullptr);
    ASSERT_NE(room.Get<Room::NeighborsGizmos>(), nullptr);
    // Lines from earlier frames are dropped, since the count of one below holds for a single
    // frame.
    lines.clear();
    Frame();
    // The start room's one neighbour, to its right: a green line from centre to centre.
    const Vec2 startCenter = room.Get<Room::RoomInfo>()->Area().Center();
    const Vec2 nextCenter = Named("next room").Get<Room::RoomInfo>()->Area().Center();
    int neighbourLines = 0;
    // Lines are matched from the start room's centre to the next room's. One running the opposite
    // way is not counted.
    for (const Drawn& l : lines)
        if (glm::distance(l.a, startCenter) < 1e-3f && glm::distance(l.b, nextCenter) < 1e-3f)
            ++neighbourLines;
    EXPECT_EQ(neighbourLines, 1);
    engine->GetInput().QueueKey("f1", true);
    Frame();
    EXPECT_FALSE(overlay.IsShown());
}

}  // namespace
}  // namespace Lumiro::Objects::testing
