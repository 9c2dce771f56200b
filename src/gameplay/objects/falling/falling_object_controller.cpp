/*
 * Manages the rope, which is its own object, together with the falling object, a sibling found at
 * creation. OnCreate records both rest poses; DetachObject opens the hinge between them and stops
 * the swing; ResetObject, run by the checkpoint signal, puts both back and restarts the swing if
 * the pendulum is enabled. Without a sibling, detaching and resetting do nothing.
 */
#include "gameplay/objects/falling/falling_object_controller.h"

#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "foundation/utilities/hierarchy/find_component_helper.h"
#include "gameplay/objects/falling/falling_object.h"
#include "gameplay/rooms/activation/room_events.h"

namespace Lumiro::Objects::Obstacles {

void FallingObjectController::Inject(engine::Resolver& resolver) {
    checkpointLoader = resolver.TryGet<Room::ICheckpointEvents>();
}

void FallingObjectController::OnCreate() {
    // The base class fetches the rope's hinge and sets up its motor; skipping this call would
    // leave the rope without a swing.
    HingeMotorController::OnCreate();
    fallingObject = Lumiro::Utilites::FindComponentHelper::FindSibling<FallingObject>(GetObject());
    if (fallingObject) {
        // Poses are kept in local space, so they stay right relative to the parent wherever that
        // is placed.
        initialRockLocalPosition = fallingObject->GetObject().LocalPosition();
        initialRockLocalRotation = fallingObject->GetObject().LocalRotation();
    }
    initialRopeLocalPosition = GetObject().LocalPosition();
    initialRopeLocalRotation = GetObject().LocalRotation();
}

void FallingObjectController::OnEnable() {
    if (checkpointLoader)
        loaded = checkpointLoader->CheckpointLoaded().Connect(*this, [this] { ResetObject(); });
}

void FallingObjectController::OnDisable() {
    loaded = {};
}

void FallingObjectController::DetachObject() {
    if (!isDetachable || !fallingObject) return;
    detached = true;
    // The hinge that holds the object to the rope belongs to the falling object, not to the rope.
    if (engine::HingeJoint* joint = fallingObject->Joint()) joint->SetEnabled(false);
    if (engine::Rigidbody* body = fallingObject->Body()) {
        // Makes sure that gravity can act on the object as soon as it is released, even if its
        // body was kinematic or asleep.
        body->SetType(engine::BodyType::Dynamic);
        body->WakeUp();
    }
    // Also clears `isActive`, so the physics step won't drive the motor again until ResetObject
    // calls StartMotor.
    StopMotor();
    if (auto* rope = GetObject().Get<engine::Rigidbody>()) {
        rope->SetAngularVelocity(0.f);
        rope->SetVelocity(engine::Vec2(0.f));
    }
    GetObject().SetLocalRotation(initialRopeLocalRotation);
}

void FallingObjectController::ResetObject() {
    // There is no check of `detached`: a checkpoint load resets an object still hanging as well.
    if (!fallingObject) return;
    engine::Object& rock = fallingObject->GetObject();
    // A flattening under way would squash the restored object again.
    fallingObject->CancelFlatten();
    engine::Rigidbody* body = fallingObject->Body();
    if (body) {
        // Read before anything is moved and written back at the end, so the repositioning in
        // between doesn't decide the object's motion.
        savedVelocity = body->Velocity();
        savedAngularVelocity = body->AngularVelocity();
    }
    // The rope first, so the object's hinge pins it to the rope where it hangs at rest.
    GetObject().SetLocalPosition(initialRopeLocalPosition);
    GetObject().SetLocalRotation(initialRopeLocalRotation);
    if (auto* rope = GetObject().Get<engine::Rigidbody>()) {
        // The body is given the world pose that results from the local one just set, so the two
        // agree.
        rope->SetPosition(GetObject().Position2());
        rope->SetRotation(GetObject().Rotation());
    }
    rock.SetLocalPosition(initialRockLocalPosition);
    rock.SetLocalRotation(initialRockLocalRotation);
    // Undoes the flattening, which may have left the y scale anywhere between 1 and 0.
    rock.SetLocalScale(engine::Vec2(1.f));
    if (body) {
        body->SetPosition(rock.Position2());
        body->SetRotation(rock.Rotation());
    }
    // Enabled only once rope and object are both at rest pose; earlier, the hinge would join them
    // across the gap left by the fall.
    if (engine::HingeJoint* joint = fallingObject->Joint()) joint->SetEnabled(true);
    // The hit that spent the object turned its collider off.
    if (engine::Collider* collider = fallingObject->ObjectCollider()) collider->SetEnabled(true);
    if (engine::SpriteRenderer* sprite = fallingObject->Sprite()) sprite->SetEnabled(true);
    if (body) {
        body->WakeUp();
        body->SetVelocity(savedVelocity);
        body->SetAngularVelocity(savedAngularVelocity);
    }
    // From here on the object can kill again.
    fallingObject->MarkRestored();
    detached = false;
    // StopMotor left the motor inactive, and OnPhysicsStep returns early until this call.
    if (settings.enablePendulum) StartMotor();
}

}  // namespace Lumiro::Objects::Obstacles
