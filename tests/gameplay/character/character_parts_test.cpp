/*
 * Checks two small character parts on a running engine: one enables another component after a
 * delay, the other shows an effect at a jump. Time comes from the simulated clock, so a wait is
 * just a number of frames. The setup order matters: the marker is disabled before its activator is
 * added, and the effect's template is registered before the jump part needs it.
 */
#include <gtest/gtest.h>

#include "character_fixture.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "gameplay/character/component_activator.h"
#include "gameplay/character/movement/jump.h"

namespace Lumiro::Character::testing {
namespace {

class Marker final : public engine::Component {};

using CharacterPartsTest = CharacterFixture;

TEST_F(CharacterPartsTest, TheActivatorTurnsItsComponentOnAfterTheDelayInGameTimeAndOffAtOnce) {
    engine::Object& o = scene.CreateObject("o");
    auto& marker = o.Add<Marker>();
    marker.SetEnabled(false);
    engine.SetTimeScale(0.5f);  // half speed: one second of delay takes two
    o.Add<ComponentActivator>(&marker, 1.f);
    // 1.5 s on the clock is 0.75 s of game time, short of the delay. The next 0.6 s brings it to
    // 2.1 s, or 1.05 s of game time, just past it.
    Run(1.5);
    EXPECT_FALSE(marker.Enabled());
    Run(0.6);
    EXPECT_TRUE(marker.Enabled());
    o.SetActive(false);
    EXPECT_FALSE(marker.Enabled());
}

TEST_F(CharacterPartsTest, TheJumpPuffRestartsAtTheFeetOnEveryJump) {
    int made = 0;
    engine.GetWorld().RegisterTemplate("Puff", [&made](engine::Object& root) {
        ++made;
        // With playOnAwake off, a playing burst later on shows that OnJump started it, not merely
        // that its object became active.
        root.Add<engine::ParticleSystem>(engine::ParticleSettings{},
                                         engine::ParticleSystem::Settings{.playOnAwake = false});
    });
    engine::Object& cat = scene.CreateObject("cat");
    engine::Object& feet = cat.CreateChild("Feet");
    feet.SetLocalPosition(engine::Vec2(0.f, -0.1f));
    auto& jump =
        cat.Add<Entities::Jump>(Entities::Jump::Settings{.ground = &feet, .jumpVFXTemplate = "Puff"});
    Frame();
    engine::Object* puff = jump.JumpObject();
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(puff->ActiveSelf());
    EXPECT_EQ(puff->Parent(), nullptr);  // at the top of the scene, not carried by the cat
    cat.SetPosition(engine::Vec2(4.f, 2.f));
    jump.OnJump();
    EXPECT_TRUE(puff->ActiveSelf());
    EXPECT_EQ(puff->Position2(), engine::Vec2(4.f, 1.9f));
    auto* burst = puff->Get<engine::ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->IsPlaying()) << "a burst that waits to be played";
    cat.SetPosition(engine::Vec2(9.f, 2.f));
    jump.OnJump();
    EXPECT_EQ(puff->Position2(), engine::Vec2(9.f, 1.9f));
    // The second jump moved the same object; no new one was made from the template.
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace Lumiro::Character::testing
