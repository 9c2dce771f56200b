/*
 * Checks how background layers slide with the camera, how a room's backdrop is built and how theme
 * data is read. The fixture runs a real engine with a simulated clock, a tracker that says which
 * room the player is in, and the controller under test. A typical test adds rooms, places the
 * camera, calls Initialize() and then moves the camera a frame at a time. The camera's place at
 * Initialize() or at a room change is the baseline from which later travel is measured, so the
 * order of these calls decides the expected numbers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/template/data_error.h"
#include "gameplay/rooms/activation/room_camera_data.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/rooms_neighbors_provider.h"
#include "gameplay/rooms/graph/rooms_provider.h"
#include "gameplay/rooms/parallax/parallax_controller.h"
#include "gameplay/rooms/parallax/parallax_theme.h"
#include "gameplay/rooms/parallax/room_backdrop.h"

namespace Lumiro {
namespace {

using engine::Vec2;
using engine::Vec3;

// Lets a test decide which room the player is in. Setting room directly changes the answer
// silently, as for a level that starts with the cat already in a room, while Enter() also raises
// the event.
struct TestTracker final : Room::IPlayerRoomEvents {
    engine::Signal<Room::RoomInfo*> changed;
    Room::RoomInfo* room = nullptr;
    engine::Signal<Room::RoomInfo*>& OnCharacterChangeRoom() override { return changed; }
    Room::RoomInfo* CurrentPlayerRoom() const override { return room; }
    void Enter(Room::RoomInfo& r) {
        // The room is stored before the event goes out, so a listener that asks for
        // CurrentPlayerRoom() gets the new room.
        room = &r;
        changed.Raise(&r);
    }
};

struct ParallaxTest : ::testing::Test {
    // The order of these members matters: the engine is built on the clock, and the scene
    // reference is taken from the engine.
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    TestTracker tracker;
    engine::Object* cameraObject = nullptr;
    ParallaxController* controller = nullptr;

    void Frame() {
        clock.Advance(1.0 / 60.0);
        engine.RunFrame(1.0 / 60.0);
    }
    // Without a camera cameraObject stays null, so CameraTo() must not be used after Make(false).
    // Initialize() is left to the test, which first puts the camera and the rooms in place.
    void Make(bool withCamera = true) {
        if (withCamera) {
            cameraObject = &scene.CreateObject("Camera");
            cameraObject->Add<engine::Camera>();
        }
        controller = &scene.CreateObject("Parallax").Add<ParallaxController>();
        controller->Construct(&tracker);
    }
    void CameraTo(Vec2 at) {
        cameraObject->SetPosition(at);
        // The layers are moved during a frame, so their positions are up to date once this
        // returns.
        Frame();
    }
    /// A room [x0, x1] x [0, 10] with two layers of its own at its centre.
    Room::RoomInfo& AddRoom(const std::string& name, float x0, float x1) {
        engine::Object& o = scene.CreateObject(name);
        // The corners go in as top left, top right, bottom left, bottom right.
        o.Add<Objects::QuadrangleArea2DProvider>(
            std::array<Vec2, 4>{Vec2(x0, 10.f), Vec2(x1, 10.f), Vec2(x0, 0.f), Vec2(x1, 0.f)});
        auto& data = o.Add<Room::RoomCameraData>();
        engine::Object& second = scene.CreateObject(name + " far");
        engine::Object& third = scene.CreateObject(name + " middle");
        second.SetPosition(Vec3((x0 + x1) / 2.f, 5.f, 1.f));
        third.SetPosition(Vec3((x0 + x1) / 2.f, 3.f, 2.f));
        // There is no first plan here, so the controller has to cope with a room that lacks one of
        // its layers.
        data.SetPlans(nullptr, &second, &third);
        return o.Add<Room::RoomInfo>();
    }
    // The numbering does not follow depth: the second plan is the farthest layer and the third
    // lies between it and the first.
    static engine::Object& Far(Room::RoomInfo& r) { return *r.GetRoomCameraData()->SecondPlan(); }
    static engine::Object& Middle(Room::RoomInfo& r) { return *r.GetRoomCameraData()->ThirdPlan(); }
};

TEST_F(ParallaxTest, LayersFollowTheirShareOfTheCamerasSidewaysTravelOnly) {
    Make();
    auto& room = AddRoom("A", 0.f, 40.f);
    tracker.room = &room;
    CameraTo({10.f, 5.f});
    controller->Initialize();
    // The camera travels 10 units from its baseline at x 10. The far layer takes 0.8 of that, 20 +
    // 8 = 28, and the middle one 0.5, 20 + 5 = 25.
    CameraTo({20.f, 5.f});
    EXPECT_EQ(Far(room).Position(), Vec3(28.f, 5.f, 1.f));
    EXPECT_EQ(Middle(room).Position(), Vec3(25.f, 3.f, 2.f));
    CameraTo({20.f, -30.f});
    EXPECT_EQ(Far(room).Position(), Vec3(28.f, 5.f, 1.f));
    EXPECT_EQ(Middle(room).Position(), Vec3(25.f, 3.f, 2.f));
}

TEST_F(ParallaxTest, NextRoomIsEasedSoItsLayersAreInPlaceWhenTheCameraArrives) {
    Make();
    auto& a = AddRoom("A", 0.f, 40.f);
    auto& b = AddRoom("B", 40.f, 80.f);
    a.SetNextRooms({&b});
    tracker.room = &a;
    CameraTo({10.f, 5.f});
    controller->Initialize();
    ASSERT_EQ(controller->NextRoom(), &b);
    // Halfway to B's left edge: the layers are held back by half their share of the travel.
    CameraTo({25.f, 5.f});
    EXPECT_FLOAT_EQ(Far(b).Position().x, 60.f - 15.f * 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(Middle(b).Position().x, 60.f - 15.f * 0.5f * 0.5f);
    CameraTo({40.f, 5.f});
    EXPECT_FLOAT_EQ(Far(b).Position().x, 60.f);
    // Behind the baseline (p < 0): moved with the camera's travel reversed.
    CameraTo({6.f, 5.f});
    EXPECT_FLOAT_EQ(Far(b).Position().x, 60.f + 4.f * 0.8f);
}

TEST_F(ParallaxTest, NextRoomAtOrLeftOfTheBaselineStaysPut) {
    Make();
    auto& a = AddRoom("A", 0.f, 40.f);
    auto& b = AddRoom("B", -40.f, 0.f);
    a.SetNextRooms({&b});
    tracker.room = &a;
    CameraTo({10.f, 5.f});
    controller->Initialize();
    // B begins at -40, left of the baseline at 10, so there is no way ahead to measure progress
    // over. Its layers must stay at their centre even though the camera moves 8 units towards the
    // room.
    CameraTo({2.f, 5.f});
    EXPECT_FLOAT_EQ(Far(b).Position().x, -20.f);
    EXPECT_FLOAT_EQ(Middle(b).Position().x, -20.f);
}

TEST_F(ParallaxTest, RoomChangesReassignTheRolesWithoutAJump) {
    Make();
    auto& a = AddRoom("A", 0.f, 40.f);
    auto& b = AddRoom("B", 40.f, 80.f);
    auto& c = AddRoom("C", 80.f, 120.f);
    a.SetNextRooms({&b});
    tracker.room = &a;
    CameraTo({10.f, 5.f});
    controller->Initialize();
    CameraTo({38.f, 5.f});
    // Copied before the change, with A's far layer at 20 + 28 x 0.8 = 42.4 and B's still held back
    // at about 58.5. Neither may return to its room's centre when the roles change.
    Vec3 farA = Far(a).Position(), farB = Far(b).Position();
    tracker.Enter(b);  // B has no next rooms: only B and A are driven
    Frame();
    EXPECT_EQ(controller->PreviousRoom(), &a);
    EXPECT_EQ(controller->CurrentRoom(), &b);
    EXPECT_EQ(controller->NextRoom(), nullptr);
    EXPECT_EQ(Far(a).Position(), farA);
    EXPECT_EQ(Far(b).Position(), farB);
    // The baseline is now 38, where the camera stood at the change, so both rooms add 10 x 0.8 = 8
    // to the positions they had then.
    CameraTo({48.f, 5.f});
    EXPECT_FLOAT_EQ(Far(a).Position().x, farA.x + 8.f);
    EXPECT_FLOAT_EQ(Far(b).Position().x, farB.x + 8.f);
    // A room that is not the expected next one works the same way.
    Vec3 farC = Far(c).Position();
    // No frame runs between this event and the next camera move. C still shifts by the full 8
    // units, so the travel is counted from 48, where the camera was when the room changed.
    tracker.Enter(c);
    CameraTo({58.f, 5.f});
    EXPECT_EQ(controller->PreviousRoom(), &b);
    EXPECT_FLOAT_EQ(Far(c).Position().x, farC.x + 8.f);
    EXPECT_FLOAT_EQ(Far(a).Position().x, farA.x + 8.f);  // no longer driven
}

TEST_F(ParallaxTest, LevelStartingBeforeTheCatIsInARoomWaitsForTheFirstRoom) {
    Make();
    auto& a = AddRoom("A", 0.f, 40.f);
    CameraTo({10.f, 5.f});
    // The tracker has no room yet. That is not an error: the controller has to stay enabled and
    // take its first room from the event.
    controller->Initialize();
    EXPECT_TRUE(controller->Enabled());
    tracker.Enter(a);
    CameraTo({20.f, 5.f});
    EXPECT_FLOAT_EQ(Far(a).Position().x, 28.f);
    EXPECT_EQ(engine.GetLog().Count(engine::LogKind::Error), 0u);
}

TEST_F(ParallaxTest, NoCameraIsLoggedAndDisablesTheController) {
    Make(false);
    controller->Initialize();
    EXPECT_EQ(engine.GetLog().Count(engine::LogKind::Error), 1u);
    EXPECT_FALSE(controller->Enabled());
}

TEST_F(ParallaxTest, BackdropGivesTheRoomThreeLayersFromFarToNear) {
    auto& room = AddRoom("A", 0.f, 40.f);
    Room::RoomsProvider rooms(room.GetObject());
    Room::RoomsNeighborsProvider neighbours(rooms);
    Room::RoomCameraData& data = *room.GetRoomCameraData();
    data.Construct(room, rooms, neighbours, nullptr);
    engine::Object& background = scene.CreateObject("Background");
    // The 12.5 is how far the view may reach past the room on each side, so the layers have to
    // cover x from -12.5 to 52.5 here.
    BuildRoomBackdrop(data, background, ParallaxTheme::Laboratory(), 12.5f);
    ASSERT_NE(data.FirstPlan(), nullptr);
    auto* near = data.FirstPlan()->Get<engine::SpriteRenderer>();
    auto* middle = data.ThirdPlan()->Get<engine::SpriteRenderer>();
    auto* far = data.SecondPlan()->Get<engine::SpriteRenderer>();
    EXPECT_EQ(far->GetSettings().drawMode, engine::SpriteDrawMode::Tiled);
    EXPECT_LT(far->OrderInLayer(), middle->OrderInLayer());
    EXPECT_LT(middle->OrderInLayer(), near->OrderInLayer());
    // Each covers the room and the view beyond it wherever its share of the travel slides it.
    for (auto* layer : {near, middle, far}) {
        // The share of the camera's travel that each layer takes; the near one stays fixed to the
        // room.
        float slide = layer == far ? 0.8f : layer == middle ? 0.5f : 0.f;
        float half = layer->GetSettings().size.x / 2.f;
        float x = layer->GetObject().Position().x;
        // The travel allowed for is 65 units, the room's 40 plus 12.5 on each side. The far layer
        // can slide 0.8 x 65 = 52 either way, so it has to start at -64.5 or further left and end
        // at 104.5 or further right.
        EXPECT_LE(x - half + slide * 65.f, -12.5f);
        EXPECT_GE(x + half - slide * 65.f, 40.f + 12.5f);
    }
    // The near layer stands on the floor; the far one fills the room's height.
    EXPECT_NEAR(near->GetObject().Position().y - 2.f, -0.2f, 1e-5f);
    EXPECT_GE(far->GetSettings().size.y, 10.f);
}

TEST(ParallaxThemeTest, TheShippedThemesReadAndBadOnesAreRefusedByPlace) {
    std::ifstream in(std::string(LUMIRO_SOURCE_DIR) + "/assets/data/parallax.json");
    std::stringstream text;
    text << in.rdbuf();
    auto shipped = engine::ParseJson(text.str());
    ASSERT_TRUE(shipped);
    auto themes = ParseParallaxThemes(*shipped, "parallax.json");
    // The count belongs to the data file: adding or removing a theme there means changing it here.
    ASSERT_EQ(themes.size(), 6u);
    ParallaxTheme lab = FindParallaxTheme(themes, "Laboratory");
    EXPECT_FLOAT_EQ(lab.secondPlanFactor, 0.8f);
    EXPECT_EQ(lab.secondPlan.sprite, "themes/laboratory/far");
    EXPECT_TRUE(lab.secondPlan.tileVertically);
    EXPECT_EQ(lab.firstPlan.order, -10);

    struct Bad {
        const char* json;
        const char* place;
    };
    // Each text is valid JSON with one bad entry, such as an unknown key, a value of the wrong
    // type or a number out of range. The place beside it is the dotted path the error has to name.
    for (Bad bad : {Bad{R"({"Lab": {"speed": 1}})", "Lab.speed"},
                    Bad{R"({"Lab": {"thirdPlanFactor": 1.5}})", "Lab.thirdPlanFactor"},
                    Bad{R"({"Lab": {"secondPlanFactor": "fast"}})", "Lab.secondPlanFactor"},
                    Bad{R"({"Lab": {"sky": "blue"}})", "Lab.sky"},
                    Bad{R"({"Lab": {"firstPlan": {"sprite": ""}}})", "Lab.firstPlan.sprite"},
                    Bad{R"({"Lab": {"firstPlan": {"height": 0}}})", "Lab.firstPlan.height"},
                    Bad{R"({"Lab": {"thirdPlan": {"order": 1.5}}})", "Lab.thirdPlan.order"}}) {
        SCOPED_TRACE(bad.json);
        auto json = engine::ParseJson(bad.json);
        ASSERT_TRUE(json);
        try {
            (void)ParseParallaxThemes(*json, "parallax.json");
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const Corvel::DataError& e) {
            // The message must give the source name and the path together, for example
            // "parallax.json: Lab.speed", so that whoever edits the data can find the entry.
            EXPECT_NE(std::string(e.what()).find(std::string("parallax.json: ") + bad.place),
                      std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace Lumiro
