#pragma once

namespace engine {

class Engine;

/// The 2D physics world of one engine (placeholder until the physics layer lands).
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine) : engine(engine) {}
    void Step(float seconds);
    void DeliverContacts();
    void Interpolate(float alpha);

private:
    [[maybe_unused]] Engine& engine;
};

}  // namespace engine
