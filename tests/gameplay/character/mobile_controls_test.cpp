/*
 * Plays touches on the on-screen controls and checks what the cat does, then checks the layout of
 * the controls on several screen shapes. In the steering tests a touch goes into the engine's
 * input queue, the next frame hands it to the controls, and the cat's movement reads them through
 * a combined input provider. The fixture's finger helpers each run that frame, and Run then gives
 * the physics time to follow. The layout test uses a GPU scene of its own and reads the controls'
 * screen rectangles.
 */
#include <gtest/gtest.h>

#include <memory>

#include "character_fixture.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/gpu_test_scene.h"
#include "engine/render/renderer.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "gameplay/character/character_body.h"
#include "gameplay/character/controls/hold_button.h"
#include "gameplay/character/controls/joystick.h"
#include "gameplay/character/controls/jump_button_ui.h"
#include "gameplay/character/controls/mobile_controls.h"
#include "gameplay/character/input/buttons_movement_provider.h"
#include "gameplay/character/input/character_keyboard_input_provider.h"
#include "gameplay/character/input/character_local_inputs_provider.h"
#include "gameplay/character/input/character_mobile_input_provider.h"
#include "gameplay/character/movement/character_movement.h"

namespace Lumiro::Character::testing {
namespace {

/// The on-screen controls at 1920 x 1080 steering a cat on a long floor, fingers through the input queue.
struct MobileControlsFixture : CharacterFixture {
    MobileControls controls;
    std::unique_ptr<CharacterLocalInputsProvider> input;
    engine::Object* cat = nullptr;

    void SetUp() override {
        // Set before the controls are built; the touch points in the tests are pixels of this 1920
        // x 1080 screen.
        engine.GetRenderer().SetTargetSize(1920, 1080);
        controls = BuildMobileControls(scene);
        CharacterLocalInputsProvider::Providers providers;
        providers.push_back(std::make_shared<CharacterKeyboardInputProvider>(engine.GetInput()));
        // Shares the pointer without owning it: the empty owner means nothing is deleted when the
        // list goes, since the provider belongs to the scene.
        providers.push_back(
            std::shared_ptr<ICharacterInputProvider>(std::shared_ptr<void>(), controls.provider));
        input = std::make_unique<CharacterLocalInputsProvider>(std::move(providers));
        Box("floor", {0.f, -0.5f}, {400.f, 1.f});
        cat = &scene.CreateObject("cat");
        BuildCharacterBody(*cat);
        // The movement gets a plain pointer; the fixture keeps the ownership.
        Movement().SetInputProvider(input.get());
        Run(0.3);
    }
    CharacterMovement& Movement() const { return *cat->Get<CharacterMovement>(); }
    float Vx() const { return cat->Get<engine::Rigidbody>()->Velocity().x; }
    // Throws on an unknown path, so a renamed control fails the test with its path in the message
    // instead of a null access.
    engine::Vec2 CenterOf(const char* path) {
        engine::Object* o = engine.GetWorld().FindObject(path);
        if (!o) throw std::runtime_error(std::string("no ") + path);
        return o->Get<engine::RectTransform>()->ScreenRect().Center();
    }
    // The event is only queued until a frame runs, so the frame here lets a test check the result
    // straight away.
    void Down(int finger, engine::Vec2 at) {
        engine.GetInput().QueueTouchDown(finger, at);
        Frame();
    }
    void Move(int finger, engine::Vec2 at) {
        engine.GetInput().QueueTouchMove(finger, at);
        Frame();
    }
    void Up(int finger, engine::Vec2 at) {
        engine.GetInput().QueueTouchUp(finger, at);
        Frame();
    }
};

using MobileControlsTest = MobileControlsFixture;

TEST_F(MobileControlsTest, TheArrowsSteerAndASecondFingerOnTheJumpZoneJumps) {
    const float speed = Movement().GetSettings().speed;
    engine::Vec2 right = CenterOf("MobileControls/Buttons/RightButton");
    Down(1, right);
    Run(0.1);
    EXPECT_FLOAT_EQ(Vx(), speed);
    // The thumb rolls off the arrow: still held.
    Move(1, right + engine::Vec2(0.f, -150.f));
    Run(0.1);
    EXPECT_FLOAT_EQ(Vx(), speed);

    // Taken while the cat runs on the flat floor, as the base for the height of the jump.
    float y0 = cat->Position2().y;
    engine::Vec2 zone = CenterOf("MobileControls/JumpZone");
    Down(2, zone);
    EXPECT_TRUE(controls.jump->IsPressed());
    float top = y0;
    // Half a second at 60 frames a second. The highest point is kept, because the cat may already
    // be coming down when the loop ends.
    for (int i = 0; i < 30; ++i) {
        Frame();
        top = std::max(top, cat->Position2().y);
    }
    EXPECT_GT(top - y0, 2.5f);  // held: the full jump
    EXPECT_FLOAT_EQ(Vx(), speed);
    Up(2, zone);
    EXPECT_FALSE(controls.provider->IsJump());

    engine::Vec2 left = CenterOf("MobileControls/Buttons/LeftButton");
    Down(3, left);  // both arrows: no way to go
    Run(0.1);
    EXPECT_FLOAT_EQ(Vx(), 0.f);
    // With the right arrow let go, the left one, held all along, takes over without a new press.
    Up(1, right);
    Run(0.1);
    EXPECT_FLOAT_EQ(Vx(), -speed);
    Up(3, left);
    Run(0.1);
    EXPECT_FLOAT_EQ(Vx(), 0.f);
}

TEST_F(MobileControlsTest, EachStickSteersTheCrispOneAtFullSpeed) {
    const float speed = Movement().GetSettings().speed;
    controls.provider->ControlsSelectors()[0].Select();  // "Joystick"
    engine::Vec2 at{400.f, 700.f};
    Down(1, at);
    // 100 / 150 gives a reading of about 0.67, and the cat's speed is scaled by the same share.
    Move(1, at + engine::Vec2(100.f, 0.f));  // two thirds of the stick's 150 radius
    Run(0.1);
    EXPECT_NEAR(controls.joystick->Horizontal(), 100.f / 150.f, 0.02f);
    EXPECT_NEAR(Vx(), speed * 100.f / 150.f, 0.2f);
    Move(1, at + engine::Vec2(-400.f, 0.f));  // past the rim: full left
    Run(0.1);
    EXPECT_NEAR(Vx(), -speed, 1e-3f);
    Up(1, at);
    Run(0.1);
    EXPECT_EQ(controls.joystick->Horizontal(), 0.f);
    EXPECT_FLOAT_EQ(Vx(), 0.f);

    controls.provider->ControlsSelectors()[1].Select();  // "CrispJoystick"
    // Choosing a scheme switches off the object of the one before it, so the two sticks never
    // compete for a finger.
    EXPECT_FALSE(controls.joystick->GetObject().ActiveInHierarchy());
    Down(2, at);
    Move(2, at + engine::Vec2(30.f, 0.f));  // a fifth of the way: still full speed
    Run(0.1);
    // 30 / 150 is only 0.2, but this stick reports a full 1 for it.
    EXPECT_EQ(controls.crispJoystick->Horizontal(), 1.f);
    EXPECT_FLOAT_EQ(Vx(), speed);
    Up(2, at);
    Run(0.1);
    EXPECT_FLOAT_EQ(Vx(), 0.f);
}

TEST_F(MobileControlsTest, AControlButtonFadesWhilePressedAndComesBackAfterTheRelease) {
    engine::Object* left = engine.GetWorld().FindObject("MobileControls/Buttons/LeftButton");
    ASSERT_NE(left, nullptr);
    auto* image = left->Get<engine::Graphic>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->Alpha(), 1.f);
    engine::Vec2 at = CenterOf("MobileControls/Buttons/LeftButton");
    Down(1, at);
    // Long enough for the fade to finish at half opacity.
    Run(0.3);
    EXPECT_NEAR(image->Alpha(), 0.5f, 1e-3f);
    Up(1, at);
    Run(0.05);
    EXPECT_NEAR(image->Alpha(), 0.5f, 1e-3f);  // waits a moment first
    // About 0.45 s after the release, the wait and the fade back are both over.
    Run(0.4);
    EXPECT_NEAR(image->Alpha(), 1.f, 1e-3f);
}

// The parameter is the screen's width and height in pixels.
class MobileControlsShot : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MobileControlsShot, TheControlsKeepToTheirCornersOnEveryScreenShape) {
    auto [w, h] = GetParam();
    engine::gputest::GpuTestScene gpu(w, h);
    // A machine that cannot provide the GPU scene skips the test and gives the reason, rather than
    // failing it.
    if (!gpu.Ok()) GTEST_SKIP() << gpu.Why();
    gpu.AddCamera(static_cast<float>(h), {0.f, 0.f}, engine::Color::Hex(0x8fd3ffff));
    MobileControls controls = BuildMobileControls(gpu.GetScene(), {.schemeDropdown = true});
    gpu.Frame();
    engine::Image shot = gpu.Frame();
    // The picture is saved for people to look at; the checks below use the rectangles, not the
    // pixels.
    SUCCEED() << engine::gputest::GpuTestScene::Save(
        shot, "mobile_controls_" + std::to_string(w) + "x" + std::to_string(h));
    auto rectOf = [](const engine::Component* c) {
        return c->GetObject().Get<engine::RectTransform>()->ScreenRect();
    };
    engine::Rect left = rectOf(controls.leftButton);
    EXPECT_GT(left.min.x, 0.f);
    EXPECT_LT(left.max.y, static_cast<float>(h));
    // Screen y grows downwards, so the lower half has the larger values: on 1280 x 720 the arrow
    // must lie between y 360 and 720.
    EXPECT_GT(left.min.y, static_cast<float>(h) * 0.5f);  // the lower half
    engine::Rect jump = rectOf(controls.jump);
    EXPECT_GT(jump.min.x, static_cast<float>(w) * 0.5f);  // the right side
    EXPECT_NEAR(jump.max.x, static_cast<float>(w), 1.f);
    ASSERT_NE(controls.schemes, nullptr);
    // The dropdown lists the schemes in the selectors' order: 0 "Joystick", 1 "CrispJoystick", 2
    // "Buttons".
    EXPECT_EQ(controls.schemes->Value(), 2);  // "Buttons", the scheme shown
    // Setting the value from code switches the scheme at once; no frame is needed before the two
    // checks.
    controls.schemes->SetValue(0);
    EXPECT_TRUE(controls.joystick->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(controls.buttons->GetObject().ActiveInHierarchy());
    gpu.Frame();
    SUCCEED() << engine::gputest::GpuTestScene::Save(
        gpu.Frame(), "mobile_controls_stick_" + std::to_string(w) + "x" + std::to_string(h));
}

// A common wide screen, a squarer 4:3 one and an ultra-wide one, to pull the corners near and far.
INSTANTIATE_TEST_SUITE_P(Shapes, MobileControlsShot,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768},
                                           std::pair{2560, 1080}));

}  // namespace
}  // namespace Lumiro::Character::testing
