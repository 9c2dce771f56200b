/*
 * Tests the parts that move the cat between rooms, and the doors that close over them. The gate
 * tests hold input.force so that the cat runs into a trigger box, step the simulation until the
 * gate reports a start, then read the cat's position, state and body.
 * PlayerPositionTransitionActivator carries the cat along a line while it is out of its alive
 * state, and RoomGateCharacterMover pushes it with the controls off. The door tests run
 * PassageAnimations for part or all of a duration and check the scale, the position and whether
 * the activator object is switched on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/character/character_rig.h"
#include "gameplay/character/fsm/network_player_fsm.h"
#include "gameplay/character/fsm/player_alive_state.h"
#include "gameplay/rooms/gates/passage_animations.h"
#include "gameplay/rooms/gates/player_position_transition_activator.h"
#include "gameplay/rooms/gates/room_gate_character_mover.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/lines/custom_line.h"

namespace Lumiro::Objects::Gates {
namespace {

using Character::CharacterObject;
using engine::Vec2;

struct GateTest : Character::testing::CharacterRig {
    /// A gate object at `at` with a trigger box and a line from `at` to `end` (world).
    engine::Object& Gate(engine::Object* parent, Vec2 at, Vec2 size, Vec2 end) {
        engine::Object& o = parent ? parent->CreateChild("Gate") : scene.CreateObject("Gate");
        o.SetPosition(at);
        o.Add<engine::BoxCollider>(size, engine::ColliderSettings{{0.f, 0.f}, true});
        // The line is stored relative to the gate: a gate at (3, 0.05) with its end at (8, 2) gets
        // a line from (0, 0) to (5, 1.95).
        o.Add<Utilites::CustomLine>(Vec2(0.f), end - at);
        return o;
    }
    static bool Alive(const CharacterObject& cat) {
        auto* machine = dynamic_cast<Character::FSM::NetworkPlayerFSM*>(cat.CharacterFSM());
        // Throws instead of returning false, because false is what the tests read as a cat in
        // transition. A missing machine would otherwise pass for one.
        if (!machine) throw std::logic_error("the cat has no player machine");
        SimpleFSM::IState* alive = machine->AliveState();
        return machine->StateMachine()->CurrentState() == alive;
    }
};

TEST_F(GateTest, PositionGateCarriesTheCatToTheLinesEndOncePerVisit) {
    Box("floor", {0.f, -0.5f}, {40.f, 1.f});
    auto& gate =
        Gate(nullptr, {3.f, 0.05f}, {1.5f, 1.5f}, {8.f, 2.f}).Add<PlayerPositionTransitionActivator>();
    int started = 0;
    // Counts starts, so that a second trigger during the same visit would show up as 2.
    gate.transitionStarted.Connect([&] { ++started; });
    CharacterObject& cat = Spawn({0.f, 0.f});
    // The input is held for the whole test, so the cat runs on by itself once the gate lets it go.
    input.force = 1.f;
    ASSERT_TRUE(RunUntil([&] { return gate.IsTransitionStarted(); }, 2.0));
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(Alive(cat));
    EXPECT_LE(cat.GetObject().Position2().x, 3.f);  // it starts on the near side of the line's start
    // The return to the alive state marks the end of the ride, so the position is read right at
    // the line's end, before the cat can run far.
    ASSERT_TRUE(RunUntil([&] { return Alive(cat); }, 3.0));
    EXPECT_NEAR(cat.GetObject().Position2().x, 8.f, 0.15f);
    EXPECT_NEAR(cat.GetObject().Position2().y, 2.f, 0.15f);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(gate.IsTransitionStarted());  // it left the volume: armed again
}

/// A cat running along the floor under a gate whose line starts high above its way: it never reaches
/// the line's start. Whether the gate took it.
bool TakesACatThatMissesTheStart(GateTest& t, bool direct, CharacterObject*& cat) {
    t.Box("floor", {0.f, -0.5f}, {60.f, 1.f});
    auto& gate = t.Gate(nullptr, {3.f, 0.5f}, {1.5f, 1.5f}, {8.f, 4.f})
                     .Add<PlayerPositionTransitionActivator>(
                         PlayerPositionTransitionActivator::Settings{0.4f, direct});
    // Replaces the line made by Gate. Relative to the gate at (3, 0.5), the new one runs from (3,
    // 2.5) to (8, 4) in the world, so its start hangs above the trigger box, which ends at y 1.25.
    gate.SetCustomLine(&gate.GetObject().Add<Utilites::CustomLine>(Vec2(0.f, 2.f), Vec2(5.f, 3.5f)));
    cat = &t.Spawn({0.f, 0.f});
    t.input.force = 1.f;
    // False means that the full 1.5 s went by without a start.
    return t.RunUntil([&] { return gate.IsTransitionStarted(); }, 1.5);
}

TEST_F(GateTest, PositionGateWaitsForTheLinesStart) {
    CharacterObject* cat = nullptr;
    EXPECT_FALSE(TakesACatThatMissesTheStart(*this, false, cat));
    // The trigger box ends at x 3.75, so being past 6 proves that the cat really ran through it
    // and was not just stuck short of it.
    EXPECT_GT(cat->GetObject().Position2().x, 6.f);
}

TEST_F(GateTest, DirectPositionGateTakesTheCatOnTouch) {
    CharacterObject* cat = nullptr;
    EXPECT_TRUE(TakesACatThatMissesTheStart(*this, true, cat));
    // Still short of x 3, where the line starts, so touching the box from x 2.25 on was enough.
    EXPECT_LT(cat->GetObject().Position2().x, 3.f);
}

struct MoverTest : GateTest {
    // Null until MakeRoom has run.
    RoomGateCharacterMover* mover = nullptr;

    /// A room [x0, x1] x [-1, 6] holding a push gate at x 4 along +x.
    void MakeRoom(float x0, float x1) {
        engine::Object& room = scene.CreateObject("Room");
        room.Add<Objects::QuadrangleArea2DProvider>(
            std::array<Vec2, 4>{Vec2(x0, 6.f), Vec2(x1, 6.f), Vec2(x0, -1.f), Vec2(x1, -1.f)});
        room.Add<Room::RoomInfo>();
        RoomGateCharacterMover::Settings s;
        // Kept well below the cat's own running speed, so a test can tell from the distance
        // covered which of the two is moving it.
        s.moveSpeed = 2.f;
        s.characterCenterThreshold = 0.4f;
        s.targetIgnoreLayers = engine::LayerBit(5);
        // The gate is a child of the room, and its box covers x 3.5 to 4.5.
        mover = &Gate(&room, {4.f, 0.05f}, {1.f, 1.f}, {9.f, 0.05f}).Add<RoomGateCharacterMover>(s);
    }
};

TEST_F(MoverTest, PushesTheCatThroughWithControlsOffAndLetsGoAfterItLeaves) {
    Box("floor", {0.f, -0.5f}, {40.f, 1.f});
    MakeRoom(-10.f, 10.f);
    CharacterObject& cat = Spawn({0.f, 0.f});
    auto& movement = *cat.GetCharacterMovement();
    auto& body = *movement.CharacterRigidbody2D();
    // Read before the push sets it to zero, so the restored value can be compared with the real
    // one.
    float gravity = body.GravityScale();
    input.force = 1.f;
    ASSERT_TRUE(RunUntil([&] { return mover->IsPushing(); }, 2.0));
    EXPECT_TRUE(movement.IsControlsDeactivatedManually());
    EXPECT_EQ(body.GravityScale(), 0.f);
    EXPECT_EQ(movement.CharacterCollider2D()->ExcludedLayers(), engine::LayerBit(5));
    // Carried at the gate's speed, not the cat's own.
    float x = cat.GetObject().Position2().x;
    Run(0.1);
    // At speed 2 the push covers 0.2 in 0.1 s. A cat running by itself covers more than 1.5 in 0.3
    // s, as checked at the end, so it would be past 0.5 by now.
    EXPECT_NEAR(cat.GetObject().Position2().x - x, 0.2f, 0.03f);

    // The controls coming back is the sign that the cat has left the volume.
    ASSERT_TRUE(RunUntil([&] { return !movement.IsControlsDeactivatedManually(); }, 2.0));
    // Out of the volume: controls and gravity are back at once, the push goes on for 0.1 s.
    EXPECT_TRUE(mover->IsPushing());
    EXPECT_EQ(body.GravityScale(), gravity);
    EXPECT_EQ(movement.CharacterCollider2D()->ExcludedLayers(), engine::NoLayers);
    // Longer than the 0.1 s for which the push goes on, so it must be over by now.
    Run(0.15);
    EXPECT_FALSE(mover->IsPushing());
    // The cat runs on by itself.
    x = cat.GetObject().Position2().x;
    Run(0.3);
    EXPECT_GT(cat.GetObject().Position2().x - x, 1.5f);
}

TEST_F(MoverTest, BackIntoTheVolumeWhileLettingGoTheCatIsNotPushedAgain) {
    Box("floor", {0.f, -0.5f}, {40.f, 1.f});
    MakeRoom(-10.f, 10.f);
    CharacterObject& cat = Spawn({0.f, 0.f});
    auto& movement = *cat.GetCharacterMovement();
    input.force = 1.f;
    ASSERT_TRUE(RunUntil([&] { return mover->IsPushing(); }, 2.0));
    ASSERT_TRUE(RunUntil([&] { return !movement.IsControlsDeactivatedManually(); }, 2.0));
    // Straight back in, short of the line's start: the push still lets go 0.1 s after the exit.
    input.force = -1.f;
    int frames = 0;
    // The frame limit ends the loop even if the push never lets go.
    while (mover->IsPushing() && frames < 60) {
        Frame();
        ++frames;
    }
    // Stops the cat inside the box, where a fresh push could begin if the gate were armed.
    input.force = 0.f;
    // The exit and the release are both seen only at frame ends, hence a tolerance of one and a
    // half frames.
    EXPECT_NEAR(frames / fps, 0.1, 1.5 / fps);
    float x = cat.GetObject().Position2().x;
    // Past the line's start at x 4. The box ends at 4.5, and the cat's centre may lie a little
    // beyond that while its body still touches.
    EXPECT_GT(x, 4.f);
    EXPECT_LT(x, 4.5f + 0.35f);  // inside the volume again
    Run(0.3);
    EXPECT_FALSE(mover->IsPushing());
    EXPECT_FALSE(movement.IsControlsDeactivatedManually());
}

TEST_F(MoverTest, CatAlreadyOutsideTheRoomIsNotPushed) {
    Box("floor", {0.f, -0.5f}, {40.f, 1.f});
    // The room ends at x 2 but the gate's box begins at 3.5, so the cat has left the room before
    // it touches the gate.
    MakeRoom(-10.f, 2.f);
    CharacterObject& cat = Spawn({0.f, 0.f});
    input.force = 1.f;
    bool pushed = RunUntil([&] { return mover->IsPushing(); }, 1.5);
    EXPECT_FALSE(pushed);
    // Shows that the cat passed right through the box, so the missing push is not for want of
    // contact.
    EXPECT_GT(cat.GetObject().Position2().x, 6.f);
}

// --- doors ----------------------------------------------------------------------------------------------

struct DoorTest : Character::testing::CharacterFixture {
    engine::Object* door = nullptr;
    // Stays null for a door made without a sprite.
    engine::Object* sprite = nullptr;
    engine::Object* activator = nullptr;
    PassageAnimations* animations = nullptr;

    /// A door at (2, 3) whose sprite, when it has one, is 1 by 2 units about its centre.
    void MakeDoor(bool withSprite) {
        door = &scene.CreateObject("Door");
        door->SetPosition(Vec2(2.f, 3.f));
        if (withSprite) {
            sprite = &door->CreateChild("Picture");
            auto picture = std::make_shared<engine::Sprite>();
            // 200 by 400 pixels at 200 pixels per unit gives 1 by 2 units.
            picture->pixelSize = {200.f, 400.f};
            picture->pixelsPerUnit = 200.f;
            sprite->Add<engine::SpriteRenderer>(engine::SpriteRef(picture));
        }
        activator = &door->CreateChild("Activator");
        activator->Add<PlayerPositionTransitionActivator>();
        // Added last, when the picture and the activator are already children of the door.
        animations = &door->Add<PassageAnimations>();
    }
};

TEST_F(DoorTest, CollapsesShutAndOpensAgainSwitchingTheActivator) {
    MakeDoor(true);
    animations->CollapseY(0.5f);
    // 0.3 s into a collapse of 0.5 s: the door is part shut and the activator still on, so it is
    // switched only at the end.
    Run(0.3);
    EXPECT_GT(sprite->LocalScale().y, 0.f);
    EXPECT_TRUE(activator->ActiveSelf());
    Run(0.3);
    EXPECT_EQ(sprite->LocalScale(), Vec2(1.f, 0.f));
    EXPECT_FALSE(activator->ActiveSelf());
    animations->RestoreScale(0.4f);
    // Restoring brings back the activator as well as the scale, which lets the collapse along x
    // below start from an open door.
    Run(0.5);
    EXPECT_EQ(sprite->LocalScale(), Vec2(1.f, 1.f));
    EXPECT_TRUE(activator->ActiveSelf());
    animations->CollapseX(0.2f);
    Run(0.3);
    EXPECT_EQ(sprite->LocalScale(), Vec2(0.f, 1.f));
    EXPECT_FALSE(activator->ActiveSelf());
}

TEST_F(DoorTest, CollapsingToTheTopKeepsTheTopEdge) {
    MakeDoor(true);
    animations->CollapseYToTop(1.f);
    for (int i = 0; i < 4; ++i) {
        Run(0.25);
        // The sprite reaches 1 unit above its centre at full scale. With the door at y 3 the top
        // is at 4, so at half scale the centre has to have risen to 3.5.
        float top = sprite->Position().y + 1.f * sprite->LocalScale().y;
        EXPECT_NEAR(top, 4.f, 1e-4f);
    }
    EXPECT_NEAR(sprite->LocalScale().y, 0.f, 1e-6f);
    animations->RestoreScale(0.5f);
    Run(0.6);
    // Restoring undoes the shift as well as the scale.
    EXPECT_NEAR(sprite->Position().y, 3.f, 1e-5f);
    EXPECT_EQ(sprite->LocalScale(), Vec2(1.f));
}

TEST_F(DoorTest, DoorWithoutSpriteShrinksTowardsOneUnitAbove) {
    MakeDoor(false);
    animations->CollapseYToTop(0.5f);
    Run(0.6);
    // With no sprite to animate, the door object itself is scaled and moved, from y 3 to 3 + 1.
    EXPECT_EQ(animations->Target(), door);
    EXPECT_NEAR(door->Position().y, 4.f, 1e-5f);
    EXPECT_NEAR(door->LocalScale().y, 0.f, 1e-6f);
    EXPECT_FALSE(activator->ActiveSelf());
}

}  // namespace
}  // namespace Lumiro::Objects::Gates
