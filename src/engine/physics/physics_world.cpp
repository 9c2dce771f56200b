#include "engine/physics/physics_world.h"

namespace engine {
void PhysicsWorld::Step(float) {}
void PhysicsWorld::DeliverContacts() {}
void PhysicsWorld::Interpolate(float) {}
}  // namespace engine
