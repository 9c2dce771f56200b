/*
 * Checks how a horizontal force and a jump flag travel from sticks, buttons and keys to the one
 * provider a level hands out. The tests write plain fields on their own buttons and sticks; the
 * mobile provider sums and clamps those and applies its curve, and the combined provider adds the
 * keyboard and clamps again. Screen values are read back right after they are set, while a queued
 * key is followed by a frame before it is read.
 */
#include <gtest/gtest.h>

#include "character_fixture.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "gameplay/character/input/buttons_movement_provider.h"
#include "gameplay/character/input/character_keyboard_input_provider.h"
#include "gameplay/character/input/character_local_inputs_provider.h"
#include "gameplay/character/input/character_mobile_input_provider.h"
#include "gameplay/character/installers/character_essentials_installer.h"

namespace Lumiro::Character::testing {
namespace {

// Starts with interactable false, so a true value later can only have come through
// SetInteractable.
struct TestButton final : IHoldButton {
    bool down = false;
    bool interactable = false;
    bool IsDown() const override { return down; }
    void SetInteractable(bool value) override { interactable = value; }
};

// Reports its value even while its object is inactive, so hiding a stick does not by itself
// silence it.
class TestStick final : public JoystickInput {
public:
    float value = 0.f;
    float Horizontal() const override { return value; }
};

struct MobileFixture : CharacterFixture {
    TestButton left, right;
    TestStick* stick = nullptr;
    TestStick* crisp = nullptr;
    Controlls::ButtonsMovementProvider* buttons = nullptr;
    CharacterMobileInputProvider* mobile = nullptr;

    // The sticks and buttons are built first because the provider's settings take their addresses.
    // No frame is run here, yet the first test already finds one scheme showing: adding the
    // provider is enough to choose it.
    void SetUp() override {
        stick = &scene.CreateObject("stick").Add<TestStick>();
        crisp = &scene.CreateObject("crisp stick").Add<TestStick>();
        buttons = &scene.CreateObject("buttons").Add<Controlls::ButtonsMovementProvider>(&left, &right);
        CharacterMobileInputProvider::Settings s;
        s.joystick = stick;
        s.crispJoystick = crisp;
        s.buttonsMovementProvider = buttons;
        mobile = &scene.CreateObject("controls").Add<CharacterMobileInputProvider>(s);
    }
};

using CharacterInputTest = MobileFixture;

TEST_F(CharacterInputTest, TheButtonsSchemeComesFirstAndHidingASchemeSilencesItsButtons) {
    EXPECT_FALSE(stick->GetObject().ActiveSelf());
    EXPECT_FALSE(crisp->GetObject().ActiveSelf());
    EXPECT_TRUE(buttons->GetObject().ActiveSelf());
    EXPECT_TRUE(left.interactable && right.interactable);
    left.down = true;
    EXPECT_EQ(mobile->GetHorizontalMoveForce(), -1.f);
    right.down = true;
    EXPECT_EQ(mobile->GetHorizontalMoveForce(), 0.f);  // both: no way to go
    left.down = false;
    EXPECT_EQ(mobile->GetHorizontalMoveForce(), 1.f);

    std::vector<std::string> names;
    for (const auto& selector : mobile->ControlsSelectors()) names.push_back(selector.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Joystick", "CrispJoystick", "Buttons"}));
    // Index 0 is the joystick, by the order just checked. Selecting it swaps the active objects
    // within the call. right.down is still true, so the force of 0 below means that the hidden
    // buttons add nothing and the stick rests at 0.
    mobile->ControlsSelectors()[0].Select();
    EXPECT_TRUE(stick->GetObject().ActiveSelf());
    EXPECT_FALSE(buttons->GetObject().ActiveSelf());
    EXPECT_EQ(mobile->GetHorizontalMoveForce(), 0.f);  // the finger still rests on the hidden button
}

TEST_F(CharacterInputTest, TheSourcesAreSummedAndClampedBeforeTheSensitivityCurve) {
    // Maps -1..1 onto -0.5..0.5, so it halves its input. Clamping first keeps the sum between the
    // curve's two end points.
    mobile->GetSettings().sensitivityCurve = engine::Curve::Linear(-1.f, -0.5f, 1.f, 0.5f);
    // The buttons are still the chosen scheme, yet the hidden stick counts: 0.8 + 1 = 1.8.
    stick->value = 0.8f;
    right.down = true;
    EXPECT_FLOAT_EQ(mobile->GetHorizontalMoveForce(), 0.5f);  // 1.8 clamped to 1, then halved
    stick->value = -0.4f;
    // -0.4 + 1 = 0.6 needs no clamp, so only the halving shows.
    EXPECT_FLOAT_EQ(mobile->GetHorizontalMoveForce(), 0.3f);
    mobile->OnJumpButtonDown();
    EXPECT_TRUE(mobile->IsJump());
    mobile->OnJumpButtonUp();
    EXPECT_FALSE(mobile->IsJump());
}

TEST_F(CharacterInputTest, TheLevelsInputIsTheKeysThenTheScreenSummedAndClamped) {
    engine::Container level(nullptr, "the level");
    Installers::CharacterEssentialsInstaller(engine.GetInput(), CharacterEssentials{}, mobile)
        .InstallBindings(level);
    auto& combined = level.Resolve<ICharacterInputProvider>();
    auto* local = dynamic_cast<CharacterLocalInputsProvider*>(&combined);
    ASSERT_NE(local, nullptr);
    ASSERT_EQ(local->LocalInputProviders().size(), 2u);
    EXPECT_NE(dynamic_cast<CharacterKeyboardInputProvider*>(local->LocalInputProviders()[0].get()), nullptr);
    EXPECT_EQ(local->LocalInputProviders()[1].get(), mobile);
    EXPECT_EQ(&level.Resolve<CharacterMobileInputProvider>(), mobile);

    auto& input = engine.GetInput();
    input.QueueKey("Right", true);
    Frame();
    EXPECT_EQ(combined.GetHorizontalMoveForce(), 1.f);
    stick->GetObject().SetActive(true);
    stick->value = 0.5f;
    EXPECT_EQ(combined.GetHorizontalMoveForce(), 1.f);  // clamped
    stick->value = -0.5f;
    // 1 from the key and -0.5 from the stick.
    EXPECT_EQ(combined.GetHorizontalMoveForce(), 0.5f);
    stick->value = -1.f;
    left.down = true;
    // Without the inner clamp the sum would be 1 - 2 = -1, and the screen would overpower the key
    // instead of cancelling it.
    EXPECT_EQ(combined.GetHorizontalMoveForce(), 0.f);  // the screen's -2 is clamped to -1 first
    EXPECT_FALSE(combined.IsJump());
    input.QueueKey("Space", true);
    Frame();
    EXPECT_TRUE(combined.IsJump());
    input.QueueKey("Space", false);
    input.QueueKey("Right", false);
    Frame();
    EXPECT_FALSE(combined.IsJump());
    // Both keys are up by now, so this jump comes from the screen alone: one source is enough.
    mobile->OnJumpButtonDown();  // the second finger on the jump button
    EXPECT_TRUE(combined.IsJump());
}

}  // namespace
}  // namespace Lumiro::Character::testing
