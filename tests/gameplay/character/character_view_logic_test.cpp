/*
 * Checks the logic that turns input and movement into a view state and a facing direction, without
 * a real skeleton. The fixture puts a cat body on a floor and gives the movement, the flipper and
 * the controller the same scripted input, so one field drives them together; the view records the
 * states it is asked for. A last test, with its own engine, checks how a collider is recognised as
 * the player's.
 */
#include <gtest/gtest.h>

#include "character_fixture.h"
#include "gameplay/character/character_body.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/view/character_animation_controller.h"
#include "gameplay/character/view/character_view_interface.h"
#include "gameplay/character/view/network_character_view_flipper.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Character::testing {
namespace {

/// A view that records what it was asked; the Death and Win animations share one clip, as Idle and Run
/// can in a skeleton.
class TestView final : public engine::Component, public ICharacterView {
public:
    // Holds repeated requests too, so a controller that asked again on each frame would show up
    // here.
    std::vector<ViewState> requests;
    // Set by the test to imitate a blend in progress; SetState does not touch it.
    bool mixing = false;
    void SetState(ViewState state) override {
        requests.push_back(state);
        current = state;
        hasTrack = true;
    }
    ViewState CurrentState() const override { return current; }
    bool HasCurrentTrack() const override { return hasTrack; }
    bool IsMixing() const override { return mixing; }
    CharacterViewData GetCharacterViewData() const override { return {current, 0}; }

private:
    ViewState current = ViewState::Idle;
    bool hasTrack = false;
};

struct ViewFixture : CharacterFixture {
    ScriptedInput input;
    engine::Object* cat = nullptr;
    TestView* view = nullptr;
    CharacterAnimationController* controller = nullptr;
    NetworkCharacterViewFlipper* flipper = nullptr;
    void SetUp() override {
        // Must be set before the first Run, which uses it to turn seconds into frames: 0.3 s is 15
        // frames here.
        fps = 50.0;
        Box("floor", {0.f, -0.5f}, {40.f, 1.f});
        cat = &scene.CreateObject("cat");
        // Adds the movement that the lines below fetch from the cat.
        BuildCharacterBody(*cat);
        cat->Get<CharacterMovement>()->SetInputProvider(&input);
        view = &cat->Add<TestView>();
        flipper = &cat->Add<NetworkCharacterViewFlipper>();
        flipper->SetInputProvider(&input);
        controller = &cat->Add<CharacterAnimationController>();
        controller->SetParts(&input, cat->Get<CharacterMovement>(), view);
        view->SetState(ViewState::Idle);
        // Drops the Idle set by hand, so the list holds only what the controller asks for,
        // starting with the 0.3 s in which the cat settles.
        view->requests.clear();
        Run(0.3);
    }
};

using CharacterViewLogicTest = ViewFixture;

TEST_F(CharacterViewLogicTest, TheControllerAsksForRunIdleAndJumpOnlyWhenTheyChange) {
    EXPECT_TRUE(view->requests.empty());  // idle stays idle
    input.force = 1.f;
    Run(0.2);
    // Ten frames of running give a single request.
    EXPECT_EQ(view->requests, std::vector<ViewState>{ViewState::Run});
    input.jump = true;
    Run(0.3);
    EXPECT_EQ(view->requests.back(), ViewState::Jump);
    input.Set(0.f, false);
    Run(1.0);
    EXPECT_EQ(view->requests.back(), ViewState::Idle);
    // On a wheel, facing right, with the wheel turning the usual way: running forward.
    controller->OnWheel = true;
    // A very small push is enough for the wheel animation.
    input.force = 0.005f;
    Run(0.1);
    EXPECT_EQ(view->requests.back(), ViewState::WheelRunningForward);
    controller->LevelFinished();
    input.force = 1.f;
    Run(0.3);
    // Win holds although the cat is pushed at full force for 15 frames: after LevelFinished,
    // running no longer changes the view.
    EXPECT_EQ(view->requests.back(), ViewState::Win);
}

TEST_F(CharacterViewLogicTest, LeavingTheGroundWhileRunBlendsInKeepsRunUntilTheBlendEnds) {
    input.force = 1.f;
    Run(0.1);
    view->mixing = true;
    input.jump = true;
    Run(0.2);
    EXPECT_EQ(view->CurrentState(), ViewState::Run);
    view->mixing = false;
    // Two frames at 50 a second. Jump is still held and the cat is still off the ground, so the
    // request that was held back comes through.
    Run(0.04);
    EXPECT_EQ(view->CurrentState(), ViewState::Jump);
}

TEST_F(CharacterViewLogicTest, TheFlipperMirrorsAndShiftsTheArtWhenTheDirectionTurns) {
    cat->SetLocalScale(engine::Vec2(1.2f, 1.f));
    auto& movement = *cat->Get<CharacterMovement>();
    // With the body held, the input reaches only the flipper, and a change of x below is its shift
    // and not walking.
    movement.DeactivateCharacterMovementControl(true, engine::BodyType::Kinematic,
                                                true);  // hold the body still
    float x = cat->Position2().x;
    input.force = -1.f;  // starts facing left: already so, nothing moves
    Frame();
    EXPECT_FALSE(flipper->IsFlippedRight());
    EXPECT_EQ(cat->Position2().x, x);
    input.force = 1.f;
    Frame();
    EXPECT_TRUE(flipper->IsFlippedRight());
    // After a turn the sign of the scale gives the direction, +1.2 for right and -1.2 for left,
    // and the size is kept.
    EXPECT_FLOAT_EQ(cat->LocalScale().x, 1.2f);
    EXPECT_NEAR(cat->Position2().x, x - 0.3f, 1e-5f);
    input.force = -1.f;
    Frame();
    EXPECT_FLOAT_EQ(cat->LocalScale().x, -1.2f);
    EXPECT_NEAR(cat->Position2().x, x, 1e-5f);  // 0.3 back to the right
    input.force = 0.f;
    Frame();
    // No input keeps the last direction, here left.
    EXPECT_FALSE(flipper->IsFlippedRight());
}

TEST(PlayerChecker, ThePlayerIsACharacterObjectTaggedPlayer) {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    auto& scene = engine.GetWorld().ActiveScene();
    struct Case {
        const char* tag;
        bool hub;
        bool player;
    };
    // The tag and the hub component are both needed: the second case lacks the hub, the third has
    // the wrong tag.
    for (Case c : {Case{"Player", true, true}, Case{"Player", false, false}, Case{"Bot", true, false}}) {
        engine::Object& o = scene.CreateObject("o");
        o.SetTag(c.tag);
        auto& collider = o.Add<engine::BoxCollider>();
        if (c.hub) o.Add<CharacterObject>();
        // Starts as a non-null pointer to something else, so a null afterwards shows that IsPlayer
        // cleared it. The test compares it with null and never follows it.
        CharacterObject* found = reinterpret_cast<CharacterObject*>(&o);
        EXPECT_EQ(Utilites::PlayerChecker::IsPlayer(collider, found), c.player) << c.tag << c.hub;
        EXPECT_EQ(found != nullptr, c.player);
        o.Destroy();
    }
}

}  // namespace
}  // namespace Lumiro::Character::testing
