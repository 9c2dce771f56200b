#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "gameplay/character/character_rig.h"
#include "gameplay/character/fsm/network_player_fsm.h"
#include "gameplay/character/fsm/player_alive_state.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/standard_map_types.h"
#include "gameplay/level/map/tiled_map_loader.h"
#include "gameplay/rooms/gates/player_position_transition_activator.h"
#include "gameplay/rooms/gates/room_gate_character_mover.h"
#include "gameplay/rooms/lines/custom_line.h"

namespace Lumiro::LevelManagement {
namespace {

using engine::Vec2;
using Objects::Gates::PlayerPositionTransitionActivator;
using Objects::Gates::RoomGateCharacterMover;

const std::string GatesFixture = std::string(LUMIRO_SOURCE_DIR) + "/tests/gameplay/level/fixtures/gates.tmx";

/// The gates fixture map: three rooms a gap apart on one floor; a carrying gate joins the first two, a
/// push gate (4 units a second) the last two. Built the way a level is, with the real cat.
struct MapGatesTest : Character::testing::CharacterRig {
    MapTypeRegistry registry;
    std::shared_ptr<const LevelMap> map;
    engine::Object* level = nullptr;

    void SetUp() override {
        CharacterRig::SetUp();
        RegisterStandardMapTypes(registry);
        map = std::make_shared<const LevelMap>(TiledMapLoader(registry).Load(GatesFixture));
        LevelMapBuilder::RegisterTemplate(engine.GetWorld(), "Level gates", map, registry);
        level = &engine.GetWorld().Instantiate("Level gates");
    }

    template <class T>
    T& In(const std::string& path) {
        engine::Object* o = level->Find(path);
        T* t = o ? o->GetInChildren<T>() : nullptr;
        if (!t) throw std::logic_error("the fixture has no " + path);
        return *t;
    }
    Utilites::CustomLine& Line(const std::string& path) {
        auto* line = Must(level->Find(path)).Get<Utilites::CustomLine>();
        if (!line) throw std::logic_error(path + " has no line");
        return *line;
    }
    static engine::Object& Must(engine::Object* o) {
        if (!o) throw std::logic_error("missing object");
        return *o;
    }
    static bool Alive(const Character::CharacterObject& cat) {
        auto* machine = dynamic_cast<Character::FSM::NetworkPlayerFSM*>(cat.CharacterFSM());
        if (!machine) throw std::logic_error("the cat has no player machine");
        SimpleFSM::IState* alive = machine->AliveState();
        return machine->StateMachine()->CurrentState() == alive;
    }
};

TEST_F(MapGatesTest, TheCarryLandsAtTheLinesEndAndThePushMovesAtItsSpeed) {
    EXPECT_TRUE(map->warnings.empty()) << map->warnings.front();
    auto& carry = In<PlayerPositionTransitionActivator>("near room/carry");
    auto& push = In<RoomGateCharacterMover>("far room/push");
    Vec2 carryEnd = Line("near room/carry").TransformedEndPoint();
    Vec2 pushEnd = Line("far room/push").TransformedEndPoint();
    EXPECT_FLOAT_EQ(push.GetSettings().moveSpeed, 4.f);

    Character::CharacterObject& cat =
        Spawn(Line("near room/carry").TransformedStartPoint() - Vec2(6.f, 0.8f));
    engine::Object& body = cat.GetObject();
    auto& movement = *cat.GetCharacterMovement();
    input.force = 1.f;

    // Running along the floor, the cat is taken at the line's start and set down at its end.
    ASSERT_TRUE(RunUntil([&] { return carry.IsTransitionStarted(); }, 2.0));
    EXPECT_FALSE(Alive(cat));
    ASSERT_TRUE(RunUntil([&] { return Alive(cat); }, 2.0));
    EXPECT_NEAR(body.Position2().x, carryEnd.x, 0.2f);
    EXPECT_NEAR(body.Position2().y, carryEnd.y, 0.05f);

    // Across the far room and into the push gate: it floats along the line at the gate's speed.
    ASSERT_TRUE(RunUntil([&] { return push.IsPushing(); }, 3.0));
    EXPECT_TRUE(movement.IsControlsDeactivatedManually());
    EXPECT_EQ(movement.CharacterRigidbody2D()->GravityScale(), 0.f);
    Vec2 from = body.Position2();
    Run(0.5);
    EXPECT_NEAR(body.Position2().x - from.x, 2.f, 0.1f);
    EXPECT_NEAR(body.Position2().y, from.y, 1e-3f);

    // Out of the volume (the whole body past the line's end) the controls are back at once; the push
    // lets go 0.1 s later.
    ASSERT_TRUE(RunUntil([&] { return !movement.IsControlsDeactivatedManually(); }, 3.0));
    EXPECT_NEAR(body.Position2().x, pushEnd.x + settings.body.size.x / 2.f, 0.1f);
    EXPECT_TRUE(push.IsPushing());
    EXPECT_NE(movement.CharacterRigidbody2D()->GravityScale(), 0.f);
    int frames = 0;
    while (push.IsPushing() && frames < 60) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames / fps, 0.1, 1.5 / fps);
    // Then the cat runs on by itself and lands in the last room.
    float x = body.Position2().x;
    Run(0.5);
    EXPECT_GT(body.Position2().x - x, 2.5f);
    EXPECT_TRUE(movement.IsGrounded());
}

}  // namespace
}  // namespace Lumiro::LevelManagement
