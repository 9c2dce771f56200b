#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rooms/geometry/edge_2d.h"

namespace Lumiro::Utilites {
class CustomLine;
}

namespace Lumiro::Objects {

/// An object that the room constructor can put onto a side of its room: its pointing line (a
/// CustomLine, the set one or the one on this object) is turned to point along the side's normal and
/// its start moved onto the side. Spikes on a wall, a launcher on a ceiling.
class SnappableToEdgeObject final : public engine::Component {
public:
    struct Settings {
        bool isRotationRounded = false;
        float rotationRoundingTargetAngle = 90.f;  ///< Degrees: the rounding step.
    };

    SnappableToEdgeObject() = default;
    explicit SnappableToEdgeObject(Settings settings) : settings(settings) {}

    [[nodiscard]] Utilites::CustomLine* CustomLine() const;
    void SetCustomLine(Utilites::CustomLine* line);

    /// Snaps onto `edge`, `offset` units off it along its normal; false (nothing changed) when the
    /// line's ray misses the edge.
    bool TrySnapToEdge(const Edge2D& edge, float offset);
    /// Whether the line's ray, taken in its local frame with no transform, meets the edge.
    [[nodiscard]] bool IsCanBeSnappedToEdge(const Edge2D& edge) const;
    /// Rounds the rotation to the nearest multiple of the step (exact halves toward zero).
    void RoundRotation();
    /// The rounding of one angle in degrees.
    [[nodiscard]] static float RoundAngle(float degrees, float step);

private:
    Settings settings;
    engine::Handle<Utilites::CustomLine> customLine;
};

}  // namespace Lumiro::Objects
