/*
 * Small shared steps for the map build functions: creating the root object, choosing a size, and
 * adding a collider, body or sound with common settings. The component helpers fill a settings
 * struct and add it to the object they are given, which owns the result.
 */
#include "gameplay/objects/map/map_build_helpers.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "gameplay/level/map/level_map.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/objects/common/object_sound.h"

namespace Lumiro::Objects::MapBuild {

engine::Object& Make(LevelManagement::LevelMapBuildContext& context,
                     const LevelManagement::MapObject& object) {
    return context.CreateObject(object);
}

// Any shape but a rectangle gets the fallback, not just a point.
engine::Vec2 SizeOf(const LevelManagement::MapObject& object, engine::Vec2 fallback) {
    return object.shape == LevelManagement::MapShape::Rectangle ? object.size : fallback;
}

engine::BoxCollider& AddBox(engine::Object& o, engine::Vec2 size, bool trigger, engine::Vec2 offset,
                            float friction) {
    engine::ColliderSettings settings;
    settings.isTrigger = trigger;
    settings.offset = offset;
    settings.friction = friction;
    return o.Add<engine::BoxCollider>(size, settings);
}

engine::Rigidbody& AddKinematic(engine::Object& o, bool interpolate) {
    engine::RigidbodySettings settings;
    settings.type = engine::BodyType::Kinematic;
    settings.interpolate = interpolate;
    // Kept awake so that a mover resting between moves still takes part in the simulation.
    settings.allowSleep = false;
    return o.Add<engine::Rigidbody>(settings);
}

void AddSound(engine::Object& o, const std::string& sound, bool loop, float volume) {
    // The settings take volume before loop, the reverse of this function's parameters.
    o.Add<ObjectSound>(ObjectSound::Settings{sound, volume, loop});
}

}  // namespace Lumiro::Objects::MapBuild
