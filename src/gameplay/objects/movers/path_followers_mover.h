#pragma once

#include <string>
#include <vector>

#include <optional>

#include "engine/core/bezier_path.h"
#include "engine/core/math.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/objects/common/hazard_sight.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Lumiro::Objects::Path {

class CurvedPath;

/// Where the simulation would have a follower's body that the mover holds still, out of play.
struct FollowerPose {
    engine::Vec2 position{0.f};
    float radians = 0.f;       ///< The body's own angle.
    float localDegrees = 0.f;  ///< The object's local rotation, as last given.
};

/// One follower of a path mover.
struct FollowerData {
    engine::Handle<engine::Object> followerObject;
    float distanceTravelled = 0.f;  ///< Units along the path.
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::Collider> collider;
    std::optional<FollowerPose> held;  ///< Set while out of play.
};

/// Makes the followers of a path mover from a world template.
class FollowerFactory {
public:
    FollowerFactory(std::string followerTemplate, engine::Object& parentTransform, const CurvedPath& path)
        : followerTemplate(std::move(followerTemplate)), parentTransform(parentTransform), path(path) {}
    /// `count` instances at the parent's origin, evenly spaced along the path by their distances.
    std::vector<FollowerData> CreateFollowers(int count) const;

private:
    std::string followerTemplate;
    engine::Object& parentTransform;
    const CurvedPath& path;
};

/// A chain of evenly spaced followers (saws, blocks) running along a curved path in the physics step,
/// each one `sideOffset` from the path along its normal and turned towards where it goes. Only followers
/// inside the zone (a box around the mover) have their colliders on. Out of play (HazardSight: the
/// path and its followers far from the cameras and the cat) the bodies are held still while the mover
/// works out, step for step as the simulation would, where each would be, and puts them there once it
/// is back in play.
class PathFollowersMover final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        std::string followerTemplate;  ///< A world template with a kinematic rigidbody and a collider.
        int numberOfFollowers = 5;
        engine::EndOfPath endOfPathInstruction = engine::EndOfPath::Loop;
        float sideOffset = 1.f;     ///< Units along the path's normal.
        float speed = 5.f;          ///< Units per second along the path.
        float rotationSpeed = 5.f;  ///< Share of the turn towards the heading taken per second.
        engine::Vec2 zoneSize{10.f, 5.f};
        engine::Vec3 zoneOffset{0.f};
    };
    PathFollowersMover() = default;
    explicit PathFollowersMover(Settings settings) : settings(std::move(settings)) {}

    void UpdateFollowerPosition(FollowerData& follower);
    [[nodiscard]] bool IsWithinZone(engine::Vec2 position, engine::Vec2 zoneCenter) const;
    [[nodiscard]] engine::Vec2 ZoneCenter() const;
    [[nodiscard]] const std::vector<FollowerData>& Followers() const { return followers; }
    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    /// Where a follower's body is, or would be while it is held still.
    [[nodiscard]] engine::Vec2 PlaceOf(const FollowerData& follower) const;

    void Inject(engine::Resolver& resolver) override { sight.Inject(resolver); }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    [[nodiscard]] engine::Vec2 TargetOf(const FollowerData& follower) const;
    /// The rotation (degrees) a follower turned `current` takes in a step at `velocity`: a share of
    /// the way towards where it goes.
    [[nodiscard]] float Turned(float current, engine::Vec2 velocity) const;
    /// A step of a held follower, as UpdateFollowerPosition and the simulation's step would move it.
    void StepHeld(FollowerData& follower, FollowerPose& pose) const;
    void FindReach();
    void Draw() const;

    Settings settings;
    CurvedPath* path = nullptr;
    std::vector<FollowerData> followers;
    HazardSight sight;
    engine::Rect reach;  ///< The path with the followers' pictures around it, in world units.
};

}  // namespace Lumiro::Objects::Path
