#pragma once

#include <vector>

#include "engine/core/bezier_path.h"
#include "engine/scene/component.h"
#include "gameplay/rooms/lines/path_points_provider.h"

namespace Lumiro::Objects::Path {

/// A smooth path on an object, in the object's local space: a Bezier path through anchor points (a
/// polyline of the map), open or closed. Path followers and strips read it; it also gives its sampled
/// points to the path consumers.
class CurvedPath final : public engine::Component, public Lumiro::Utilites::IPathPointsProvider {
public:
    struct Settings {
        std::vector<engine::Vec2> anchors;  ///< Local units, at least 2 (3 when closed).
        bool closed = false;
        float smoothness = 1.f;  ///< 0 straight segments, 1 round.
    };
    CurvedPath() = default;
    explicit CurvedPath(Settings settings);

    [[nodiscard]] const engine::BezierPath& LocalPath() const { return path; }
    [[nodiscard]] float Length() const { return path.Length(); }
    /// World point and world unit normal at a distance along the path.
    [[nodiscard]] engine::Vec2 WorldPointAt(float distance, engine::EndOfPath rule) const;
    [[nodiscard]] engine::Vec2 WorldNormalAt(float distance, engine::EndOfPath rule) const;

    [[nodiscard]] std::vector<engine::Vec3> GetPathPoints() const override;

private:
    Settings settings;
    engine::BezierPath path;
};

}  // namespace Lumiro::Objects::Path
