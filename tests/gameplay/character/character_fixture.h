#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/host/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "gameplay/character/input/character_input_provider.h"

namespace Lumiro::Character::testing {

/// Input held by the test: a force and a jump button.
struct ScriptedInput final : ICharacterInputProvider {
    float force = 0.f;
    bool jump = false;
    void Set(float f, bool j) {
        force = f;
        jump = j;
    }
    bool IsJump() override { return jump; }
    float GetHorizontalMoveForce() override { return force; }
};

/// An engine on a simulated clock with a small world of static boxes.
struct CharacterFixture : ::testing::Test {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    double fps = 60.0;

    void Frame() {
        clock.Advance(1.0 / fps);
        engine.RunFrame(1.0 / fps);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    /// Frames for `seconds` of time.
    void Run(double seconds) { Frames(static_cast<int>(seconds * fps + 0.5)); }
    /// Runs frames until `done` holds or `seconds` pass; whether it held.
    template <class F>
    bool RunUntil(F&& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * fps); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    /// A static box: `position` is its centre.
    engine::Object& Box(const std::string& name, engine::Vec2 position, engine::Vec2 size) {
        engine::Object& o = scene.CreateObject(name);
        o.SetPosition(position);
        o.Add<engine::BoxCollider>(size);
        return o;
    }
};

}  // namespace Lumiro::Character::testing
