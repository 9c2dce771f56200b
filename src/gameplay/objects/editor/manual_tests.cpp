/*
 * Two components that show the results of the room geometry code on live objects. Both read their
 * objects through handles on each call and draw in the late update, so moving an object changes
 * the picture at once. With a handle empty they draw nothing and their queries answer false.
 */
#include "gameplay/objects/editor/manual_tests.h"

#include "engine/scene/object.h"
#include "gameplay/objects/editor/gizmos.h"
#include "gameplay/rooms/geometry/edge_2d.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"

namespace Lumiro::Objects::ManualTests {

namespace {
// The edge is upright in the object's own frame, so it turns, moves and scales with the object.
// Point0 is the local top: half length 2 runs from (0, 2) to (0, -2).
Edge2D UprightEdge(const engine::Object& o, float halfLength) {
    return {o.TransformPoint({0.f, halfLength}), o.TransformPoint({0.f, -halfLength})};
}
engine::Vec2 Normalised(engine::Vec2 v) {
    const float length = glm::length(v);
    // A vector too short to have a usable direction becomes zero, which avoids dividing by zero.
    return length > 1e-5f ? v / length : engine::Vec2(0.f);
}
}  // namespace

std::pair<bool, bool> Edge2DManualTest::Overlaps() const {
    const engine::Object* a = settings.edge1.Get();
    const engine::Object* b = settings.edge2.Get();
    if (!a || !b) return {false, false};
    const Edge2D e1 = UprightEdge(*a, settings.edge1HalfLength);
    const Edge2D e2 = UprightEdge(*b, settings.edge2HalfLength);
    const engine::Vec2 d = Normalised(settings.direction);
    // Each edge is tested against the other, since one answer need not imply the other; Draw
    // colours each edge by its own result.
    return {e1.IsCanProjectOnto(e2, d), e2.IsCanProjectOnto(e1, d)};
}

void Edge2DManualTest::Draw() {
    const engine::Object* a = settings.edge1.Get();
    const engine::Object* b = settings.edge2.Get();
    if (!a || !b) return;
    const Edge2D e1 = UprightEdge(*a, settings.edge1HalfLength);
    const Edge2D e2 = UprightEdge(*b, settings.edge2HalfLength);
    const engine::Vec2 d = Normalised(settings.direction);
    // The direction is normalised, so these lines are one unit long whatever the setting's length;
    // a zero direction leaves them with no length.
    Gizmos::Line(GetWorld(), e1.Center(), e1.Center() + d, Gizmos::Magenta);
    Gizmos::Line(GetWorld(), e2.Center(), e2.Center() + d, Gizmos::Magenta);
    const auto [first, second] = Overlaps();
    Gizmos::Line(GetWorld(), e1.Point0, e1.Point1, first ? Gizmos::Red : Gizmos::Green);
    Gizmos::Line(GetWorld(), e2.Point0, e2.Point1, second ? Gizmos::Red : Gizmos::Green);
}

void QuadrangleArea2DManualTest::OnUpdate() {
    const QuadrangleArea2DProvider* provider = settings.quadrangleArea2DProvider.Get();
    const engine::Object* point = settings.point.Get();
    // The area is transformed afresh each update, so a moving provider is followed. IsInArea
    // returns this stored answer, which stays as it was until the next update; Draw doesn't use
    // it.
    isInArea = provider && point && provider->GetTransformedArea().IsContainsPoint(point->Position2());
}

void QuadrangleArea2DManualTest::Draw() {
    const QuadrangleArea2DProvider* provider = settings.quadrangleArea2DProvider.Get();
    const engine::Object* point = settings.point.Get();
    if (!provider || !point) return;
    const QuadrangleArea2D area = provider->GetTransformedArea();
    const engine::Vec2 p = point->Position2();
    // Yellow marks the projections on the top and bottom edges, red those on the left and right
    // ones.
    Gizmos::Circle(GetWorld(), area.EdgeTop().ProjectPointOnX(p), 0.1f, Gizmos::Yellow);
    Gizmos::Circle(GetWorld(), area.EdgeBottom().ProjectPointOnX(p), 0.1f, Gizmos::Yellow);
    Gizmos::Circle(GetWorld(), area.EdgeLeft().ProjectPointOnY(p), 0.1f, Gizmos::Red);
    Gizmos::Circle(GetWorld(), area.EdgeRight().ProjectPointOnY(p), 0.1f, Gizmos::Red);
    for (const Edge2D& edge : area.Edges()) {
        engine::Vec2 hit;
        // `hit` is read only after a successful test, so edges the ray misses get no marker.
        if (edge.TryGetIntersection(p, point->Right(), hit))
            Gizmos::Circle(GetWorld(), hit, 0.1f, Gizmos::Magenta);
    }
}

}  // namespace Lumiro::Objects::ManualTests
