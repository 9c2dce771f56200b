#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace engine {
class BoxCollider;
class Object;
class Rigidbody;
}  // namespace engine
namespace Lumiro::LevelManagement {
class LevelMapBuildContext;
struct MapObject;
}  // namespace Lumiro::LevelManagement

namespace Lumiro::Objects::MapBuild {

/// The object of a map object, at its centre and rotation, under the room that holds it.
engine::Object& Make(LevelManagement::LevelMapBuildContext& context,
                     const LevelManagement::MapObject& object);
/// A rectangle's size, or `fallback` for a point.
engine::Vec2 SizeOf(const LevelManagement::MapObject& object, engine::Vec2 fallback);
/// A box collider of `size` around `offset`.
engine::BoxCollider& AddBox(engine::Object& o, engine::Vec2 size, bool trigger = false,
                            engine::Vec2 offset = engine::Vec2(0.f), float friction = 0.4f);
/// A rigidbody that only moves when told (movers, launched things).
engine::Rigidbody& AddKinematic(engine::Object& o, bool interpolate = true);
/// A sound of the sound bank on the object.
void AddSound(engine::Object& o, const std::string& sound, bool loop = false, float volume = 0.8f);

}  // namespace Lumiro::Objects::MapBuild
