#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/inject/injectable.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/objects/common/hazard_sight.h"

namespace Lumiro::Utilites {
class CustomLine;
}

namespace Lumiro::Objects::Obstacles {

namespace Utilities {
class Rotator;
}

/// Shuttles `movableObject` to and fro between the two ends of the CustomLine on its own object, in
/// the physics step, optionally pausing at each end and turning an attached Rotator the other way at
/// each turn. With `enablePlayerCollisionCheck` it backs off when a step would bring it down onto the
/// cat (a thin strip under the object, as wide as it, meets the player). It does not reset on a respawn.
/// Out of play (HazardSight: its line and what it moves far from the cameras and the cat) it runs on
/// without moving the object, and puts it where it has got to once it is back in play.
class HorizontalMover final : public engine::Component, public engine::Injectable {
public:
    enum class MoverState : int { Moving = 0, Waiting = 1 };

    struct Settings {
        float speed = 2.f;  ///< Units per second.
        bool inverseStartDirection = false;
        engine::Handle<engine::Object> movableObject;  ///< Empty: the own object's first child.
        bool useDelayBetweenMoves = false;
        float delayBetweenMoves = 1.f;  ///< Seconds at each end.
        bool inverseRotationOnEdges = true;
        engine::Handle<Utilities::Rotator> rotator;
        bool enablePlayerCollisionCheck = false;
        engine::Vec2 detectionBoxSize{1.f, 0.1f};  ///< Its width is the object's, found at start.
        engine::Vec2 detectionBoxOffset{0.f, -0.5f};
        engine::LayerMask playerLayer = engine::AllLayers;
    };
    HorizontalMover() = default;
    explicit HorizontalMover(Settings settings) : settings(std::move(settings)) {}

    /// Turns round at once.
    void InvertDirection();
    /// Whether the detection strip below the object meets the player.
    [[nodiscard]] bool IsPlayerTouching() const;
    void UpdateDetectionBoxSize();
    void ChangeRotationDirection();

    [[nodiscard]] MoverState State() const { return state; }
    [[nodiscard]] bool MovingToEnd() const { return movingToEnd; }
    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    [[nodiscard]] engine::Object* MovableObject() const { return settings.movableObject.Get(); }
    /// Where it has got to along its line, in its object's space, moved or not.
    [[nodiscard]] engine::Vec3 Place() const { return place; }
    /// Everything the moved object covers on its way, in world units (as found at start).
    [[nodiscard]] const engine::Rect& Reach() const { return reach; }

    void Inject(engine::Resolver& resolver) override { sight.Inject(resolver); }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    [[nodiscard]] engine::Vec2 StepTowards(engine::Vec2 from) const;
    void DrawDetectionBox() const;
    void FindReach(const engine::Object& movable);

    Settings settings;
    Lumiro::Utilites::CustomLine* path = nullptr;
    engine::Vec2 startPoint{0.f};
    engine::Vec2 endPoint{0.f};
    bool movingToEnd = true;
    MoverState state = MoverState::Moving;
    float waitTimer = 0.f;
    bool idle = true;
    HazardSight sight;
    engine::Rect reach;
    engine::Vec3 place{0.f};  ///< The moved object's local position, as last moved or as it would be.
    bool placed = true;       ///< The object stands at `place`.
};

}  // namespace Lumiro::Objects::Obstacles
