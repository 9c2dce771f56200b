#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "gameplay/rooms/geometry/edge_2d.h"
#include "gameplay/rooms/lines/path_points_provider.h"

namespace Lumiro::Utilites {

/// Two points on an object, the common way level data marks a direction or a span: a gate's path from
/// inside its room into the next, a mover's track, a conveyor's direction. Points are local to the
/// object; the transformed values are recomputed on every read.
class CustomLine final : public engine::Component, public IPathPointsProvider {
public:
    struct Settings {
        engine::Vec2 startPoint{-1.f, 0.f};  ///< Local units.
        engine::Vec2 endPoint{1.f, 0.f};
    };

    CustomLine() = default;
    explicit CustomLine(Settings settings) : settings(settings) {}
    CustomLine(engine::Vec2 start, engine::Vec2 end) : settings{start, end} {}

    [[nodiscard]] engine::Vec2 StartPoint() const { return settings.startPoint; }
    [[nodiscard]] engine::Vec2 EndPoint() const { return settings.endPoint; }
    void SetPoints(engine::Vec2 start, engine::Vec2 end) { settings = {start, end}; }
    [[nodiscard]] Objects::Edge2D Edge() const { return {settings.startPoint, settings.endPoint}; }
    /// End minus start, normalised (local).
    [[nodiscard]] engine::Vec2 Direction() const;

    [[nodiscard]] engine::Vec2 TransformedStartPoint() const;
    [[nodiscard]] engine::Vec2 TransformedEndPoint() const;
    [[nodiscard]] Objects::Edge2D TransformedEdge() const;
    [[nodiscard]] engine::Vec2 TransformedDirection() const;

    /// The two points as (x, y, 0).
    [[nodiscard]] std::vector<engine::Vec3> GetPathPoints() const override;
    /// Editor aid: a cyan line, the start marked green and the end red.
    void DrawGizmos() const;

private:
    Settings settings;
};

}  // namespace Lumiro::Utilites
