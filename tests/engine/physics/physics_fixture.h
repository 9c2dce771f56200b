/*
 * Runs a whole engine on a simulated clock, so a test places colliders in the active scene, steps
 * time by hand and then reads what happened. Recorders attached to objects turn contact callbacks
 * into lines of one journal owned by the fixture, in the order the calls arrive. The journal keeps
 * growing across steps until a test clears it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine::testing_physics {

/// What the contact hooks of one object saw, a line each ("enter B", "stay B", "exit B"...).
struct ContactJournal {
    std::vector<std::string> lines;
    std::vector<Collision> collisions;  ///< Copies; their pointers are only good during the call.
    void Clear() {
        lines.clear();
        collisions.clear();
    }
    // Matches whole lines, so the text must start with the recorder's own name: "ball collision
    // enter floor", not "enter floor".
    [[nodiscard]] int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

class ContactRecorder final : public Component {
public:
    ContactRecorder(ContactJournal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void OnTriggerEnter(Collider& other) override { Note("trigger enter", other); }
    void OnTriggerStay(Collider& other) override { Note("trigger stay", other); }
    void OnTriggerExit(Collider& other) override { Note("trigger exit", other); }
    void OnCollisionEnter(const Collision& c) override { Note("collision enter", *c.collider, &c); }
    void OnCollisionStay(const Collision& c) override { Note("collision stay", *c.collider, &c); }
    void OnCollisionExit(const Collision& c) override { Note("collision exit", *c.collider, &c); }

private:
    void Note(const char* what, Collider& other, const Collision* c = nullptr) {
        journal.lines.push_back(name + " " + what + " " + other.GetObject().Name());
        // Trigger callbacks pass no Collision, so they add a line and nothing here; the two lists
        // share indices only while no trigger line has been noted.
        if (c) journal.collisions.push_back(*c);
    }
    ContactJournal& journal;
    std::string name;
};

struct PhysicsFixture : testing::Test {
    ContactJournal journal;  // outlives the engine, whose shutdown may still write to it
    SimulatedClock clock;
    Engine engine{clock};
    // This reference and the next point into the engine, so they must be declared after it; the
    // scene is whichever one is active at construction.
    PhysicsWorld& physics = engine.GetPhysics();
    Scene& scene = engine.GetWorld().ActiveScene();

    /// One frame of one physics step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // The frame is given the same span the clock moved, so elapsed time and frame time
            // agree.
            clock.Advance(Time::PhysicsStep);
            engine.RunFrame(Time::PhysicsStep);
        }
    }
    Object& Make(const std::string& name, Vec2 position) {
        Object& o = scene.CreateObject(name);
        // Done before the helpers below add a collider or body, so those join an object already in
        // place.
        o.SetPosition(position);
        return o;
    }
    /// A static box without a rigidbody.
    Object& Ground(const std::string& name, Vec2 position, Vec2 size) {
        Object& o = Make(name, position);
        o.Add<BoxCollider>(size);
        return o;
    }
    Object& DynamicBox(const std::string& name, Vec2 position, Vec2 size = Vec2(1.f),
                       RigidbodySettings rb = {}) {
        Object& o = Make(name, position);
        o.Add<BoxCollider>(size);
        o.Add<Rigidbody>(rb);
        return o;
    }
    ContactRecorder& Record(Object& o) { return o.Add<ContactRecorder>(journal, o.Name()); }
};

}  // namespace engine::testing_physics
