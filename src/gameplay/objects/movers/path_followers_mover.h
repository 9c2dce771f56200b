#pragma once

#include <string>
#include <vector>

#include "engine/core/bezier_path.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Lumiro::Objects::Path {

class CurvedPath;

/// One follower of a path mover.
struct FollowerData {
    engine::Handle<engine::Object> followerObject;
    float distanceTravelled = 0.f;  ///< Units along the path.
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::Collider> collider;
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
/// inside the zone (a box around the mover) have their colliders on.
class PathFollowersMover final : public engine::Component {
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

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    [[nodiscard]] engine::Vec2 TargetOf(const FollowerData& follower) const;
    void Draw() const;

    Settings settings;
    CurvedPath* path = nullptr;
    std::vector<FollowerData> followers;
};

}  // namespace Lumiro::Objects::Path
