/*
 * Checks what the cat's touch detector reports about floors, walls and slopes as the physics moves
 * the cat. Each test builds boxes, makes a cat with a scripted input and runs frames before
 * asking. Touch answers follow the current contacts, while the grounded answer lingers for a short
 * time after the floor is gone.
 */
#include <gtest/gtest.h>

#include "character_fixture.h"
#include "engine/physics/polygon_collider.h"
#include "gameplay/character/character_body.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/character/sensing/touches_detector_2d.h"

namespace Lumiro::Character::testing {
namespace {

struct TouchesFixture : CharacterFixture {
    ScriptedInput input;
    engine::Object* cat = nullptr;
    TouchesDetector2D& Touches() const { return *cat->Get<TouchesDetector2D>(); }
    void MakeCat(engine::Vec2 at) {
        cat = &scene.CreateObject("cat");
        cat->SetPosition(at);
        BuildCharacterBody(*cat);
        cat->Get<CharacterMovement>()->SetInputProvider(&input);
    }
};

using TouchesDetectorTest = TouchesFixture;

TEST_F(TouchesDetectorTest, TheFloorIsBelowAWallIsOnItsSideAndGroundOutlivesTheFloorBrieflyInRealTime) {
    Box("floor", {0.f, -0.5f}, {6.f, 1.f});
    Box("wall", {1.5f, 2.f}, {1.f, 4.f});  // left face at x 1
    MakeCat({0.f, 0.f});
    Run(0.2);
    EXPECT_TRUE(Touches().IsTouchBottom());
    EXPECT_EQ(Touches().GetColliderBottom(), scene.Find("floor")->Get<engine::Collider>());
    EXPECT_FALSE(Touches().IsTouchRight());
    input.force = 1.f;
    Run(0.3);
    // The wall is met on the cat's right: its normal points left, towards the cat.
    EXPECT_TRUE(Touches().IsTouchRight());
    EXPECT_FALSE(Touches().IsTouchLeft());
    EXPECT_TRUE(Touches().IsTouchSomething());

    // Lifted off the floor: the bottom goes at once, the grounded answer 0.1 s later.
    input.force = 0.f;
    // Takes the controls away and makes the body kinematic first, so the cat stays where it is put
    // instead of falling back to the floor.
    cat->Get<CharacterMovement>()->DeactivateCharacterMovementControl(true, engine::BodyType::Kinematic,
                                                                      true);
    cat->SetPosition(engine::Vec2(-1.f, 1.f));
    fps = 100.0;
    // 0.02 s, well inside the 0.1 s of grace; the ten frames further down bring it to 0.12 s, just
    // past it.
    Frames(2);
    EXPECT_FALSE(Touches().IsTouchBottom());
    EXPECT_TRUE(Touches().IsGrounded());
    Frames(10);
    EXPECT_FALSE(Touches().IsGrounded());
    EXPECT_FALSE(Touches().IsTouchSomething());
}

TEST_F(TouchesDetectorTest, ASlopeOfFortyDegreesIsGroundAndOneOfFiftyIsNot) {
    struct Case {
        float degrees;
        bool bottom;
    };
    for (Case c : {Case{40.f, true}, Case{50.f, false}}) {
        engine::Object& slope = Box("slope", {0.f, -0.5f}, {20.f, 1.f});
        slope.SetRotation(c.degrees);
        MakeCat({0.f, 1.5f});
        // Gathered over all the frames, since a touch may last only some of them. `touchedAny`
        // proves the cat did reach the slope, so a missing bottom touch at 50 degrees is not just
        // a miss.
        bool touchedBottom = false, touchedAny = false;
        for (int i = 0; i < 30; ++i) {
            Frame();
            touchedBottom = touchedBottom || Touches().IsTouchBottom();
            touchedAny = touchedAny || Touches().IsTouchSomething();
        }
        EXPECT_TRUE(touchedAny) << c.degrees;
        EXPECT_EQ(touchedBottom, c.bottom) << c.degrees << " degrees";
        slope.Destroy();
        cat->Destroy();
        // Runs a frame after the destruction so that the next case starts without the old slope
        // and cat.
        Frame();
    }
}

}  // namespace
}  // namespace Lumiro::Character::testing
