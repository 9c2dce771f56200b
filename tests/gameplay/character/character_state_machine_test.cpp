/*
 * Follows a cat's state machine through spawning, death, respawn and a carried transition, and
 * checks the error for a state that was never registered. Tests start a change through the cat's
 * own parts, such as Die or StartTransitionTo, and then read the result from the machine, the
 * rigid body and the recorded shakes and loads. A change of state is visible as soon as the call
 * returns, while its end takes frames: the death delay runs on the clock, the transition on the
 * distance covered.
 */
#include <gtest/gtest.h>

#include "character_rig.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/character/fsm/death.h"
#include "gameplay/character/fsm/network_player_fsm.h"
#include "gameplay/character/fsm/player_alive_state.h"
#include "gameplay/character/transitable_object.h"

namespace Lumiro::Character::testing {
namespace {

using CharacterStateMachineTest = CharacterRig;

// Throws instead of returning null, because the tests use the result at once and a fatal ASSERT
// cannot be used in a function that returns a value.
FSM::NetworkPlayerFSM& Machine(const CharacterObject& cat) {
    auto* machine = dynamic_cast<FSM::NetworkPlayerFSM*>(cat.CharacterFSM());
    if (!machine) throw std::logic_error("the cat has no player machine");
    return *machine;
}

TEST_F(CharacterStateMachineTest, ASpawnedCatIsWiredThroughItsOwnContextAndStartsAlive) {
    Box("floor", {0.f, -0.5f}, {40.f, 1.f});
    int created = 0;
    // Connected before Spawn, since the event fires inside that call.
    provider->OnCharacterCreated.Connect([&](CharacterObject&) { ++created; });
    CharacterObject& cat = Spawn({2.f, 0.f});
    EXPECT_EQ(provider->Character(), &cat);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(cat.GetObject().Tag(), "Player");
    EXPECT_EQ(cat.GetObject().Position2(), engine::Vec2(2.f, 0.f));
    ASSERT_NE(cat.GetCharacterMovement(), nullptr);
    ASSERT_NE(cat.GetDeath(), nullptr);
    ASSERT_NE(cat.GetTransitableObject(), nullptr);
    EXPECT_EQ(Machine(cat).StateId(), 0);
    EXPECT_EQ(Machine(cat).StateMachine()->CurrentState(), Machine(cat).AliveState());
    EXPECT_FALSE(Machine(cat).IsDead());
    // The movement got the level's input by injection: the keys move the cat.
    input.force = 1.f;
    Run(0.5);
    // From x = 2 this needs more than 2.5 units in half a second, an average above 5 units a
    // second.
    EXPECT_GT(cat.GetObject().Position2().x, 4.5f);
}

TEST_F(CharacterStateMachineTest, ADeathThrowsTheCatAwayAndRespawnsItAfterTheWallClockDelay) {
    Box("floor", {0.f, -0.5f}, {40.f, 1.f});
    checkpoints.checkpoint = {-3.f, 0.f};
    CharacterObject& cat = Spawn({2.f, 0.f});
    Run(0.3);
    engine::Object& spikes = scene.CreateObject("spikes");
    spikes.SetPosition(engine::Vec2(1.f, 0.f));  // to the left of the cat

    cat.GetDeath()->Die(spikes);
    EXPECT_TRUE(Machine(cat).IsDead());
    EXPECT_EQ(Machine(cat).StateId(), 0);  // the id is written only by hand
    EXPECT_EQ(shaker.shakes, std::vector<std::string>{"death"});
    auto& body = *cat.GetCharacterMovement()->CharacterRigidbody2D();
    // The throw is diagonal, so each axis gets the force times 0.7071, one over the square root of
    // 2. Dividing by the mass turns that impulse into a velocity. It is read before any frame
    // runs, so gravity has not changed it yet.
    float force = settings.fsm.playerDeathStateSettings.DeathThrowForce * 0.70710677f;
    EXPECT_NEAR(body.Velocity().x, force / body.Mass(), 1e-3f);
    EXPECT_NEAR(body.Velocity().y, force / body.Mass(), 1e-3f);
    // Thrown up and to the right; the keys do nothing meanwhile.
    input.force = -1.f;
    float top = 0.f;
    // The highest point is tracked because the cat may already be falling again after 20 frames, a
    // third of a second.
    for (int i = 0; i < 20; ++i) {
        Frame();
        top = std::max(top, cat.GetObject().Position2().y);
    }
    EXPECT_GT(cat.GetObject().Position2().x, 2.5f);
    EXPECT_GT(top, 1.f);
    // A second hazard finds the cat dead: no second death, no second shake.
    shaker.shaking = false;
    // The shaker was set to idle just before, so the missing second shake shows that the death was
    // ignored, not that the camera was busy.
    cat.GetDeath()->Die(spikes);
    EXPECT_EQ(shaker.shakes.size(), 1u);
    EXPECT_EQ(checkpoints.loads, 0);

    // The delay is real time: with the game paused the cat still comes back on time.
    engine.SetTimeScale(0.f);
    // The delay is 1 s. The 20 frames above and this 0.6 s make about 0.93 s, so the cat is still
    // dead; 0.15 s more makes about 1.08 s.
    Run(0.6);
    EXPECT_TRUE(Machine(cat).IsDead());
    Run(0.15);
    EXPECT_FALSE(Machine(cat).IsDead());
    EXPECT_EQ(checkpoints.loads, 1);
    EXPECT_EQ(cat.GetObject().Position2(), checkpoints.checkpoint);
    engine.SetTimeScale(1.f);
    input.force = 1.f;
    Run(0.4);
    EXPECT_GT(cat.GetObject().Position2().x, checkpoints.checkpoint.x + 2.f);  // controls are back
}

TEST_F(CharacterStateMachineTest, TheThrowGoesAwayFromTheKillerAndAnImmortalCatIgnoresDeath) {
    Box("floor", {0.f, -0.5f}, {40.f, 1.f});
    CharacterObject& cat = Spawn({0.f, 0.f});
    Run(0.2);
    auto& body = *cat.GetCharacterMovement()->CharacterRigidbody2D();
    engine::Object& killer = scene.CreateObject("killer");

    killer.SetPosition(engine::Vec2(0.f, 5.f));  // right above: thrown to the right
    cat.GetDeath()->Die(killer);
    EXPECT_GT(body.Velocity().x, 0.f);
    // Longer than the 1 s delay, so the cat is back, at the default checkpoint (0, 0).
    Run(1.2);
    ASSERT_FALSE(Machine(cat).IsDead());

    // Placed relative to where the cat is now, half a unit to its right, so the throw must go
    // left.
    killer.SetPosition(cat.GetObject().Position2() + engine::Vec2(0.5f, 0.f));
    shaker.shaking = true;  // already shaking: no new shake
    cat.GetDeath()->Die(killer);
    EXPECT_LT(body.Velocity().x, 0.f);
    // The one shake recorded is from the first death.
    EXPECT_EQ(shaker.shakes.size(), 1u);
    // Waits out the second death; otherwise the last check would find the cat dead whether or not
    // it is immortal.
    Run(1.2);

    cat.GetDeath()->SetImmortal(true);
    cat.GetDeath()->Die(killer);
    EXPECT_FALSE(Machine(cat).IsDead());
}

TEST_F(CharacterStateMachineTest, AGateCarriesTheCatToTheEndPointWithItsControlsOff) {
    Box("floor", {0.f, -0.5f}, {40.f, 1.f});
    // Set before Spawn, because the cat is built from these settings.
    settings.fsm.playerPositionTransitionStateSettings.TransitionSpeed = 5.f;
    settings.fsm.playerPositionTransitionStateSettings.TargetIgnoreLayers = engine::LayerBit(3);
    CharacterObject& cat = Spawn({0.f, 0.f});
    Run(0.2);
    auto& body = *cat.GetCharacterMovement()->CharacterRigidbody2D();
    // Kept to check that the transition gives back the value it found and not a fixed one.
    const float gravity = body.GravityScale();

    cat.GetTransitableObject()->StartTransitionTo({3.f, 2.f});
    EXPECT_EQ(Machine(cat).StateMachine()->CurrentState(), Machine(cat).PositionTransitionState());
    EXPECT_EQ(body.GravityScale(), 0.f);
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_EQ(cat.GetCharacterMovement()->CharacterCollider2D()->ExcludedLayers(), engine::LayerBit(3));
    input.force = -1.f;  // ignored on the way
    // The way is the square root of 3² + 2², about 3.6 units, which takes about 0.72 s at speed 5;
    // the limit of 2 s leaves room.
    ASSERT_TRUE(RunUntil(
        [&] { return Machine(cat).StateMachine()->CurrentState() == Machine(cat).AliveState(); }, 2.0));
    // Carried along the line to just past the end point: 3.6 units at 5 a second.
    engine::Vec2 at = cat.GetObject().Position2();
    EXPECT_NEAR(at.x, 3.f, 0.1f);
    EXPECT_NEAR(at.y, 2.f, 0.1f);
    // The cat began near (0, 0), so a straight path keeps y / x at 2 / 3. A path that bent or
    // sagged would miss this ratio.
    EXPECT_NEAR(at.y / at.x, 2.f / 3.f, 0.01f);
    EXPECT_EQ(body.GravityScale(), gravity);
    EXPECT_EQ(cat.GetCharacterMovement()->CharacterCollider2D()->ExcludedLayers(), engine::NoLayers);
    EXPECT_FALSE(cat.GetCharacterMovement()->IsControlsDeactivatedManually());
    Run(0.2);
    EXPECT_LT(cat.GetObject().Position2().x, at.x);  // steering again
}

/// A machine whose initial state was never registered.
class CarelessFSM final : public FSM::NetworkCharacterFSM {
public:
    bool IsDead() const override { return false; }

protected:
    // Hands back a state without registering it, which is the mistake under test. The member keeps
    // the state alive, since only a raw pointer is returned.
    SimpleFSM::IState* InitializeStates() override {
        stray = std::make_shared<Stray>();
        return stray.get();
    }

private:
    // The expected message contains this type's name, so renaming it breaks the test.
    struct Stray final : FSM::CharacterState {
        void Start() override {}
        void Stop() override {}
    };
    std::shared_ptr<Stray> stray;
};

TEST_F(CharacterStateMachineTest, SwitchingToAnUnregisteredStateNamesTheState) {
    auto& fsm = scene.CreateObject("careless").Add<CarelessFSM>();
    // Caught by hand because the text of the error is compared, not just its type.
    try {
        fsm.Construct(*level);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()),
                  "State \"Stray\" is not registered, perhaps you forgot to call the Register method while "
                  "initializing states in InitializeStates. (Parameter 'state')");
    }
}

}  // namespace
}  // namespace Lumiro::Character::testing
