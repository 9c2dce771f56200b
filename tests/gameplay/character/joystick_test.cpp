/*
 * Checks a joystick's start-up report and the rules of its settings. Errors reach the tests
 * through a log listener that copies them into `errors`. The start-up check needs a frame to run
 * after the stick is made, while the settings can be read back at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/character/controls/joystick.h"

namespace {

struct JoystickTest : ::testing::Test {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    std::vector<std::string> errors;

    JoystickTest() {
        engine.GetLog().SetEchoLevel(engine::LogKind::Exception);
        engine.GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
            if (kind == engine::LogKind::Error) errors.emplace_back(message);
        });
    }

    // Builds the area, the background inside it and the handle inside that, each with its
    // rectangle, before adding the joystick that refers to the last two.
    Joystick& Stick(engine::Object& parent) {
        engine::Object& area = parent.CreateChild("Stick");
        area.Add<engine::RectTransform>();
        auto& background = area.CreateChild("Background").Add<engine::RectTransform>();
        auto& handle = background.GetObject().CreateChild("Handle").Add<engine::RectTransform>();
        return area.Add<FixedJoystick>(background, handle, Joystick::Settings{});
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        engine.RunFrame(1.0 / 60.0);
    }
};

TEST_F(JoystickTest, AStickOutsideACanvasIsReportedAtStart) {
    engine::Object& canvas = scene.CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    Stick(canvas);
    Frame();
    EXPECT_TRUE(errors.empty());
    // The list is compared whole, so the stick under the canvas must stay unreported in this
    // second frame as well.
    Stick(scene.CreateObject("Loose"));
    Frame();
    EXPECT_EQ(errors, (std::vector<std::string>{"The Joystick is not placed inside a canvas"}));
}

TEST_F(JoystickTest, SettingsWrittenThroughItsPropertiesKeepTheirRules) {
    // Only the object's name says canvas here. No frame is run, so the start-up check does not
    // come into play.
    Joystick& stick = Stick(scene.CreateObject("Canvas"));
    stick.SetHandleRange(-0.75f);  // travel is a distance
    EXPECT_FLOAT_EQ(stick.HandleRange(), 0.75f);
    stick.SetSnapX(true);
    stick.SetSnapY(true);
    stick.SetAxisOptions(AxisOptions::Vertical);
    EXPECT_TRUE(stick.SnapX());
    EXPECT_TRUE(stick.SnapY());
    EXPECT_EQ(stick.GetSettings().axisOptions, AxisOptions::Vertical);
    EXPECT_EQ(stick.Horizontal(), 0.f);  // no finger: nothing to snap
}

}  // namespace
