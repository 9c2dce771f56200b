/*
 * Drives kinematic bodies along a curved path by giving each one, in every physics step, the
 * velocity that brings it to its next point. OnStart finds the path, makes the followers, places
 * them and measures the area they can cover; without a path the steps do nothing. Each step
 * advances every follower's distance, then moves either the real body or, while that area is out
 * of play, a stored pose. The stored pose has to follow the same arithmetic as the live body, so
 * UpdateFollowerPosition and StepHeld must change together.
 */
#include "gameplay/objects/movers/path_followers_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/debug_draw.h"
#include "engine/render/renderable.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/objects/movers/curved_path.h"

namespace Lumiro::Objects::Path {

std::vector<FollowerData> FollowerFactory::CreateFollowers(int count) const {
    std::vector<FollowerData> made;
    engine::World& world = parentTransform.GetWorld();
    for (int i = 0; i < count; ++i) {
        engine::Placement placement;
        placement.parent = &parentTransform;
        placement.position = engine::Vec3(parentTransform.Position2(), parentTransform.Position().z);
        placement.rotation = 0.f;
        engine::Object& follower = world.Instantiate(followerTemplate, placement);
        FollowerData data;
        data.followerObject = &follower;
        data.rb = follower.GetInChildren<engine::Rigidbody>(true);
        data.collider = follower.GetInChildren<engine::Collider>(true);
        // The distances stop one gap short of the full length, so on a closed loop the last
        // follower does not land on the first: length 20 with 5 followers gives 0, 4, 8, 12 and
        // 16. A count of zero never reaches the division.
        data.distanceTravelled = path.Length() / static_cast<float>(count) * static_cast<float>(i);
        made.push_back(std::move(data));
    }
    return made;
}

void PathFollowersMover::OnStart() {
    path = GetObject().GetInChildren<CurvedPath>(true);
    // The path stays null after this return, which is what turns every later physics step into a
    // no-op.
    if (!path) {
        engine::Log::Error("The path of {} is not assigned: add a curved path to it or a child",
                           GetObject().Name());
        return;
    }
    FollowerFactory factory(settings.followerTemplate, GetObject(), *path);
    followers = factory.CreateFollowers(settings.numberOfFollowers);
    for (FollowerData& follower : followers) {
        // Placed once outright, so the chain does not sweep in from the mover's origin.
        if (engine::Rigidbody* rb = follower.rb.Get()) rb->SetPosition(TargetOf(follower));
        UpdateFollowerPosition(follower);
    }
    FindReach();
}

void PathFollowersMover::FindReach() {
    // Every point of the path (a sample a quarter unit apart), grown by how far the followers'
    // pictures reach from their origins.
    float extent = 0.5f;
    for (const FollowerData& follower : followers) {
        const engine::Object* o = follower.followerObject.Get();
        if (!o) continue;
        const engine::Vec2 at = o->Position2();
        for (engine::Renderable* r : o->GetAllInChildren<engine::Renderable>(true)) {
            const engine::Rect b = r->WorldBounds();
            // A box without size has no picture to measure, and its corners could stretch the
            // extent for nothing.
            if (b.Size() == engine::Vec2(0.f)) continue;
            extent = std::max({extent, glm::length(b.min - at), glm::length(b.max - at)});
        }
    }
    const engine::EndOfPath rule = settings.endOfPathInstruction;
    const float length = path->Length();
    // A path 10 units long gets 40 intervals, so 41 points with both ends; a very short one still
    // gets two intervals, which keeps the division below valid.
    const int samples = std::max(2, static_cast<int>(length * 4.f));
    reach = engine::Rect::FromCenter(path->WorldPointAt(0.f, rule), engine::Vec2(0.f));
    for (int i = 0; i <= samples; ++i) {
        const float d = length * static_cast<float>(i) / static_cast<float>(samples);
        const engine::Vec2 p = path->WorldPointAt(d, rule);
        reach.min = glm::min(reach.min, p);
        reach.max = glm::max(reach.max, p);
    }
    // A negative offset puts the followers on the other side of the path, so its magnitude is what
    // widens the box.
    reach = reach.Expanded(extent + std::abs(settings.sideOffset));
}

namespace {

/// Where a follower's object stands, in the world, when its body is at `position`: its place in its
/// parent's space, as the step writes it, turned back into the world.
engine::Vec2 ObjectPlace(const FollowerData& follower, engine::Vec2 position) {
    // For an invertible parent transform the round trip changes no more than rounding; going
    // through it keeps a held pose in line with one written through the parent's space.
    const engine::Object* o = follower.followerObject.Get();
    const engine::Object* parent = o ? o->Parent() : nullptr;
    return parent ? parent->TransformPoint(parent->InverseTransformPoint(position)) : position;
}

}  // namespace

engine::Vec2 PathFollowersMover::PlaceOf(const FollowerData& follower) const {
    // A held body stands still, so its own position would be out of date.
    if (follower.held) return follower.held->position;
    const engine::Rigidbody* rb = follower.rb.Get();
    return rb ? rb->Position() : engine::Vec2(0.f);
}

// Needs a path. The distance is never wrapped here: it keeps growing, and the end-of-path rule
// decides which point lies beyond the length.
engine::Vec2 PathFollowersMover::TargetOf(const FollowerData& follower) const {
    const engine::EndOfPath rule = settings.endOfPathInstruction;
    return path->WorldPointAt(follower.distanceTravelled, rule) +
           path->WorldNormalAt(follower.distanceTravelled, rule) * settings.sideOffset;
}

engine::Vec2 PathFollowersMover::ZoneCenter() const {
    return GetObject().TransformPoint(engine::Vec2(settings.zoneOffset));
}

// Edges count as inside. The box keeps to the world's axes and its size does not scale with the
// mover: 10 by 5 around (0, 0) takes x from -5 to 5 and y from -2.5 to 2.5.
bool PathFollowersMover::IsWithinZone(engine::Vec2 position, engine::Vec2 zoneCenter) const {
    const engine::Vec2 half = settings.zoneSize * 0.5f;
    return position.x >= zoneCenter.x - half.x && position.x <= zoneCenter.x + half.x &&
           position.y >= zoneCenter.y - half.y && position.y <= zoneCenter.y + half.y;
}

void PathFollowersMover::OnPhysicsStep() {
    if (!path) return;
    const engine::Vec2 center = ZoneCenter();
    const float dt = GetTime().deltaTime;
    const bool inPlay = sight.InPlay(*this, reach);
    for (FollowerData& follower : followers) {
        engine::Rigidbody* rb = follower.rb.Get();
        engine::Object* o = follower.followerObject.Get();
        // On coming back, the pose is written to the object and body before it is dropped; the
        // same step then goes on to UpdateFollowerPosition, so the changeover loses no step.
        if (inPlay && follower.held) {
            if (rb && o) {
                o->SetLocalRotation(follower.held->localDegrees);
                rb->PlaceAsStepped(follower.held->position, follower.held->radians);
            }
            follower.held.reset();
        } else if (!inPlay && !follower.held && rb && o) {
            // The pose is copied first and the velocity cleared after, since a kinematic body left
            // with its speed would coast on. StepHeld already advances the copy in this same step.
            // A follower without a body or object is never held.
            follower.held = FollowerPose{rb->Position(), rb->BodyAngle(), o->LocalRotation()};
            rb->SetVelocity(engine::Vec2(0.f));
        }
        follower.distanceTravelled += settings.speed * dt;
        // The zone is tested against the place before this step's move in both branches; reading
        // the pose after StepHeld would switch a held follower's collider one step early.
        engine::Vec2 at = o ? o->Position2() : engine::Vec2(0.f);
        if (follower.held) {
            at = ObjectPlace(follower, follower.held->position);
            StepHeld(follower, *follower.held);
        } else {
            UpdateFollowerPosition(follower);
        }
        engine::Collider* collider = follower.collider.Get();
        if (o && collider) {
            bool inside = IsWithinZone(at, center);
            if (collider->Enabled() != inside) collider->SetEnabled(inside);
        }
    }
    if (inPlay) Draw();
}

void PathFollowersMover::UpdateFollowerPosition(FollowerData& follower) {
    engine::Rigidbody* rb = follower.rb.Get();
    if (!rb || !path) return;
    const float dt = engine::Time::PhysicsStep;
    // The gap divided by one step's time: at this speed a kinematic body reaches its target in a
    // single step. With a step of 0.02 s, a gap of 0.1 units gives 5 units per second.
    const engine::Vec2 velocity = (TargetOf(follower) - rb->Position()) / dt;
    rb->SetVelocity(velocity);
    // Below a speed of 0.00001 units per second there is no useful heading, so the follower keeps
    // its rotation.
    if (glm::dot(velocity, velocity) < 1e-10f) return;
    rb->SetRotation(Turned(rb->Rotation(), velocity));
}

float PathFollowersMover::Turned(float current, engine::Vec2 velocity) const {
    const float heading = std::atan2(velocity.y, velocity.x) * 57.29578f;
    // fmod leaves the difference between -360 and 360, so one correction is enough to get the
    // shorter way round. From 350 towards 10 the difference is -340, which becomes 20, and the
    // turn goes on past 360 instead of back.
    float delta = std::fmod(heading - current, 360.f);
    if (delta > 180.f) delta -= 360.f;
    if (delta < -180.f) delta += 360.f;
    // The share is held to 0..1 so a large rotationSpeed cannot overshoot the heading. With speed
    // 5 and a step of 0.02 s it is 0.1: a 20 degree difference turns the follower by 2.
    return current + std::clamp(settings.rotationSpeed * engine::Time::PhysicsStep, 0.f, 1.f) * delta;
}

void PathFollowersMover::StepHeld(FollowerData& follower, FollowerPose& pose) const {
    // The same sums as UpdateFollowerPosition, the teleport of its SetRotation (which puts the body
    // where its object stands, the object's place in its parent's space turned back into the world)
    // and the simulation's step of a kinematic body, on the pose the body would have.
    const float dt = engine::Time::PhysicsStep;
    // Worked out before the position is rewritten below, as the live body gets its velocity before
    // its rotation.
    const engine::Vec2 velocity = (TargetOf(follower) - pose.position) / dt;
    if (glm::dot(velocity, velocity) >= 1e-10f) {
        const float degrees = Turned(pose.radians * engine::Rad2Deg, velocity);
        pose.radians = engine::PhysicsWorld::ContinuousAngle(pose.radians, degrees);
        const engine::Object* o = follower.followerObject.Get();
        const engine::Object* parent = o ? o->Parent() : nullptr;
        pose.localDegrees = parent ? degrees - parent->Rotation() : degrees;
        pose.position = ObjectPlace(follower, pose.position);
    }
    // Runs even when the turn was skipped, as a live body keeps its new velocity when
    // UpdateFollowerPosition returns early.
    pose.position = engine::PhysicsWorld::KinematicStep(pose.position, velocity, dt);
}

void PathFollowersMover::Draw() const {
    // Run at every step by every mover of the level: the path's points are not worked out for nothing.
    const engine::DebugDraw* debug = engine::DebugDraw::Current();
    if (followers.empty() || !debug || !debug->Enabled()) return;
    engine::DebugDraw::Box(engine::Rect::FromCenter(ZoneCenter(), settings.zoneSize),
                           engine::Color{1.f, 0.f, 1.f, 1.f});
    for (const FollowerData& follower : followers) {
        const engine::Vec2 on = path->WorldPointAt(follower.distanceTravelled, settings.endOfPathInstruction);
        const engine::Vec2 off = TargetOf(follower);
        engine::DebugDraw::Line(on, off, engine::Color{1.f, 0.f, 0.f, 1.f});
        engine::DebugDraw::Circle(off, 0.1f, engine::Color{1.f, 0.f, 0.f, 1.f});
    }
}

}  // namespace Lumiro::Objects::Path
