/*
 * Builds a level around the engine fixture so that tests can spawn a complete cat and watch what
 * it asks of its surroundings. SetUp registers the cat's template and binds the provider, the
 * input, the test's checkpoint loader and shaker, and the spawner in one container; Spawn then
 * resolves the spawner and ties the new cat to the checkpoint loader. The settings are read when
 * the template runs, so a test must change them before it calls Spawn.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "character_fixture.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/character/character_spawner.h"
#include "gameplay/character/character_template.h"
#include "gameplay/character/fsm/character_hooks.h"
#include "gameplay/character/movement/character_movement.h"

namespace Lumiro::Character::testing {

/// The level's side of a respawn: back to a fixed checkpoint.
struct TestCheckpoints final : FSM::ICheckpointLoader {
    engine::Vec2 checkpoint{0.f, 0.f};
    // Null until Spawn sets it; until then a load is counted but moves nothing.
    CharacterMovement* movement = nullptr;
    int loads = 0;
    void LoadFromCheckpoint() override {
        ++loads;
        if (movement) movement->SpawnAndResetAtPosition(checkpoint);
    }
};

// Shake only records the preset and leaves shaking alone, so a test decides by hand whether the
// camera counts as busy. The text is copied because a string_view does not own it.
struct TestShaker final : FSM::ICameraShaker {
    bool shaking = false;
    std::vector<std::string> shakes;
    bool IsShaking() const override { return shaking; }
    void Shake(std::string_view preset) override { shakes.emplace_back(preset); }
};

/// A level scene's container with the whole cat template registered as "Character".
struct CharacterRig : CharacterFixture {
    ScriptedInput input;
    TestCheckpoints checkpoints;
    TestShaker shaker;
    CharacterEssentials essentials;
    std::unique_ptr<engine::Container> level;
    CharacterProvider* provider = nullptr;
    CharacterSettings settings;

    void SetUp() override {
        settings.fsm.playerDeathStateDuration = 1.f;
        engine.GetWorld().RegisterTemplate("Character",
                                           [this](engine::Object& root) { BuildCharacter(root, settings); });
        level = std::make_unique<engine::Container>(nullptr, "the level");
        level->SetWorld(&engine.GetWorld());
        provider = &scene.CreateObject("characters").Add<CharacterProvider>();
        level->Bind<CharacterProvider>().FromInstance(*provider);
        level->Bind<ICharacterInputProvider>().FromInstance(input);
        level->Bind<FSM::ICheckpointLoader>().FromInstance(checkpoints);
        level->Bind<FSM::ICameraShaker>().FromInstance(shaker);
        level->Bind<CharacterEssentials>().FromInstance(essentials);
        level->Bind<Multiplayer::CharacterSpawner>().AsSingle();
    }
    // The rig's members are destroyed before the engine in the base class, so objects left in the
    // world would outlive the input and settings they use.
    void TearDown() override {
        // The cat's own container hangs below the level's: end the objects first.
        engine.GetWorld().Clear();
        level.reset();
    }
    CharacterObject& Spawn(engine::Vec2 at) {
        CharacterObject& cat = level->Resolve<Multiplayer::CharacterSpawner>().SpawnCharacter({at, 0.f});
        checkpoints.movement = cat.GetCharacterMovement();
        return cat;
    }
};

}  // namespace Lumiro::Character::testing
