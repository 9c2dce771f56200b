/*
 * Checks how two detectors turn a contact with the cat into a reaction: a wheel sets the cat's
 * running animation, and a moving platform reverses. No physics contact is simulated; each test
 * builds a collision and calls the detector itself. A contact counts only if it comes from the
 * player and its normal points the right way. The crate supplies contacts that must be ignored.
 */
#include <gtest/gtest.h>

#include "engine/host/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/view/character_animation_controller.h"
#include "gameplay/character/view/character_on_wheel_detector.h"
#include "gameplay/character/view/horizontal_mover_touch_detector.h"
#include "gameplay/objects/movers/horizontal_mover.h"
#include "gameplay/objects/movers/rotator.h"

namespace Lumiro {
namespace {

using engine::Vec2;
namespace Obstacles = Objects::Obstacles;

/// Contacts handed straight to the detectors, as the physics would report them to the touched body.
struct ContactDetectorsTest : ::testing::Test {
    engine::SimulatedClock clock;
    // Declared after the clock it is built on; the scene and object references below lead into
    // this engine, so the member order matters.
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    engine::Object& cat = scene.CreateObject("Cat");
    Character::CharacterAnimationController& animation = cat.Add<Character::CharacterAnimationController>();
    engine::BoxCollider& catBox = cat.Add<engine::BoxCollider>(Vec2{0.5f, 0.8f});
    engine::Object& crate = scene.CreateObject("Crate");
    engine::BoxCollider& crateBox = crate.Add<engine::BoxCollider>(Vec2{1.f});

    ContactDetectorsTest() {
        cat.SetTag("Player");
        Character::CharacterObject::Parts parts;
        // The wheel detector is handed only a collider, so this link is how the contact can lead
        // to the animation flags.
        parts.characterViewController = &animation;
        cat.Add<Character::CharacterObject>(parts);
    }

    /// A contact with `from`'s collider whose normal points towards the receiver.
    static engine::Collision Touch(engine::BoxCollider& from, Vec2 normal) {
        engine::Collision c;
        c.collider = &from;
        engine::ContactPoint p;
        p.normal = normal;
        c.contacts.push_back(p);
        return c;
    }
};

TEST_F(ContactDetectorsTest, TheCatStandingOnAWheelRunsWithItsTurnUntilItSteppedOff) {
    engine::Object& wheel = scene.CreateObject("Wheel");
    wheel.Add<Obstacles::Utilities::Rotator>(Obstacles::Utilities::Rotator::Settings{90.f, true});
    auto& detector = wheel.Add<CharacterOnWheelDetector>();

    detector.OnCollisionEnter(Touch(catBox, {0.6f, -0.75f}));  // more than 0.2 short of straight down
    EXPECT_FALSE(animation.OnWheel);
    detector.OnCollisionEnter(Touch(crateBox, {0.f, -1.f}));  // not the player
    EXPECT_FALSE(animation.OnWheel);
    // 0.05 short of straight down, inside the 0.2 allowed; the first contact, at -0.75, was 0.25
    // short.
    detector.OnCollisionEnter(Touch(catBox, {0.3f, -0.95f}));
    EXPECT_TRUE(animation.OnWheel);
    EXPECT_TRUE(animation.WheelInverseRotation);
    // An exit carries no contact points, so letting go must depend on the collider alone.
    detector.OnCollisionExit(engine::Collision{&catBox, nullptr, nullptr, {}});
    EXPECT_FALSE(animation.OnWheel);
}

TEST_F(ContactDetectorsTest, AMoverTurnsBackWhenTheCatHitsItFromBelow) {
    engine::Object& rail = scene.CreateObject("Mover");
    auto& mover = rail.Add<Obstacles::HorizontalMover>();
    // The detector sits on the child while the mover is on the parent, so a touch has to be passed
    // up to it.
    engine::Object& platform = rail.CreateChild("Movable");
    auto& detector = platform.Add<HorizontalMoverTouchDetector>();
    const bool start = mover.MovingToEnd();

    detector.OnCollisionEnter(Touch(catBox, {0.f, -1.f}));   // landing on top: carries on
    detector.OnCollisionEnter(Touch(crateBox, {0.f, 1.f}));  // not the player
    EXPECT_EQ(mover.MovingToEnd(), start);
    // The normal points up towards the platform by only 0.4, and sideways by 0.9.
    detector.OnCollisionEnter(Touch(catBox, {0.9f, 0.4f}));  // a glancing bump from below still counts
    EXPECT_NE(mover.MovingToEnd(), start);
}

}  // namespace
}  // namespace Lumiro
