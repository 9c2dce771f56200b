#include "gameplay/character/character_body.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "gameplay/character/movement/jump.h"
#include "gameplay/character/sensing/touches_detector_2d.h"

namespace Lumiro::Character {

CharacterMovement::Settings CharacterBodySettings::TunedMovement() {
    CharacterMovement::Settings s;
    s.speed = 7.5f;
    s.jumpForce = 9.5f;
    // Full speed for most of the rise, easing a little at the end so the top of the arc is round.
    s.jumpForceApplyingCurve =
        engine::Curve{{0.f, 1.f, 0.f, 0.f}, {0.7f, 1.f, 0.f, 0.f}, {1.f, 0.85f, -0.5f, 0.f}};
    s.maxFallingSpeedLimit = 18.f;
    s.standingFriction = 2.f;  // holds the cat still on slopes up to about 40 degrees
    return s;
}

void BuildCharacterBody(engine::Object& root, const CharacterBodySettings& settings) {
    root.SetTag("Player");
    engine::ColliderSettings collider;
    collider.offset = {0.f, settings.size.y * 0.5f};
    collider.friction = 0.f;
    root.Add<engine::BoxCollider>(settings.size, collider);
    engine::RigidbodySettings body;
    body.gravityScale = settings.gravityScale;
    body.fixedRotation = true;
    body.interpolate = true;
    body.allowSleep = false;
    body.continuous = true;
    root.Add<engine::Rigidbody>(body);
    root.Add<TouchesDetector2D>();
    engine::Object& feet = root.CreateChild("Feet");
    root.Add<Entities::Jump>(
        Entities::Jump::Settings{.ground = &feet, .jumpVFXTemplate = settings.jumpVFXTemplate});
    root.Add<CharacterMovement>(settings.movement);
}

}  // namespace Lumiro::Character
