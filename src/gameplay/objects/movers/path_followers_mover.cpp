#include "gameplay/objects/movers/path_followers_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/debug_draw.h"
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
        data.distanceTravelled = path.Length() / static_cast<float>(count) * static_cast<float>(i);
        made.push_back(std::move(data));
    }
    return made;
}

void PathFollowersMover::OnStart() {
    path = GetObject().GetInChildren<CurvedPath>(true);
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
}

engine::Vec2 PathFollowersMover::TargetOf(const FollowerData& follower) const {
    const engine::EndOfPath rule = settings.endOfPathInstruction;
    return path->WorldPointAt(follower.distanceTravelled, rule) +
           path->WorldNormalAt(follower.distanceTravelled, rule) * settings.sideOffset;
}

engine::Vec2 PathFollowersMover::ZoneCenter() const {
    return GetObject().TransformPoint(engine::Vec2(settings.zoneOffset));
}

bool PathFollowersMover::IsWithinZone(engine::Vec2 position, engine::Vec2 zoneCenter) const {
    const engine::Vec2 half = settings.zoneSize * 0.5f;
    return position.x >= zoneCenter.x - half.x && position.x <= zoneCenter.x + half.x &&
           position.y >= zoneCenter.y - half.y && position.y <= zoneCenter.y + half.y;
}

void PathFollowersMover::OnPhysicsStep() {
    if (!path) return;
    const engine::Vec2 center = ZoneCenter();
    const float dt = GetTime().deltaTime;
    for (FollowerData& follower : followers) {
        follower.distanceTravelled += settings.speed * dt;
        UpdateFollowerPosition(follower);
        engine::Object* o = follower.followerObject.Get();
        engine::Collider* collider = follower.collider.Get();
        if (o && collider) {
            bool inside = IsWithinZone(o->Position2(), center);
            if (collider->Enabled() != inside) collider->SetEnabled(inside);
        }
    }
    Draw();
}

void PathFollowersMover::UpdateFollowerPosition(FollowerData& follower) {
    engine::Rigidbody* rb = follower.rb.Get();
    if (!rb || !path) return;
    const float dt = engine::Time::PhysicsStep;
    const engine::Vec2 velocity = (TargetOf(follower) - rb->Position()) / dt;
    rb->SetVelocity(velocity);
    if (glm::dot(velocity, velocity) < 1e-10f) return;
    const float heading = std::atan2(velocity.y, velocity.x) * 57.29578f;
    const float current = rb->Rotation();
    float delta = std::fmod(heading - current, 360.f);
    if (delta > 180.f) delta -= 360.f;
    if (delta < -180.f) delta += 360.f;
    rb->SetRotation(current + std::clamp(settings.rotationSpeed * dt, 0.f, 1.f) * delta);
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
