/*
 * Turns and moves an object so that its pointing line starts at an edge and runs along that edge's
 * normal. TrySnapToEdge finds where the line's ray meets the edge, rotates the object, then shifts
 * it by the distance left. Rounding, if set, comes last.
 */
#include "gameplay/rooms/walls/snappable_to_edge_object.h"

#include <cmath>

#include "engine/scene/object.h"
#include "gameplay/rooms/lines/custom_line.h"

namespace Lumiro::Objects {

using engine::Vec2;

void SnappableToEdgeObject::SetCustomLine(Utilites::CustomLine* line) {
    customLine = line;
}

Utilites::CustomLine* SnappableToEdgeObject::CustomLine() const {
    if (auto* line = customLine.Get()) return line;
    return GetObject().Get<Utilites::CustomLine>();
}

bool SnappableToEdgeObject::IsCanBeSnappedToEdge(const Edge2D& edge) const {
    const Utilites::CustomLine* line = CustomLine();
    if (!line) return false;
    Vec2 hit(0.f);
    return edge.TryGetIntersection(line->StartPoint(), line->Direction(), hit);
}

bool SnappableToEdgeObject::TrySnapToEdge(const Edge2D& edge, float offset) {
    const Utilites::CustomLine* line = CustomLine();
    if (!line) return false;
    engine::Object& self = GetObject();
    Vec2 s = self.TransformPoint(line->StartPoint());
    Vec2 d = engine::SafeNormalize(self.TransformPoint(line->EndPoint()) - s);
    Vec2 hit(0.f);
    if (!edge.TryGetIntersection(s, d, hit)) return false;
    Vec2 normal = edge.Normal();
    // Of the two opposite normals, takes the one on the line's own side, so the object turns by 90
    // degrees at most.
    Vec2 c = glm::dot(d, normal) > glm::dot(d, -normal) ? normal : -normal;
    float lengths = glm::length(d) * glm::length(c);
    float angle = 0.f;
    if (lengths >= 1e-15f) angle = std::acos(std::clamp(glm::dot(d, c) / lengths, -1.f, 1.f)) * 57.29578f;
    // With d = (0, 1) and c = (1, 0) the cross term is 1, so the turn is -90.
    float turn = d.y * c.x - d.x * c.y >= 0.f ? -angle : angle;
    self.SetRotation(self.Rotation() + turn);
    // Read again because the rotation swings the start about the object's origin.
    Vec2 newStart = self.TransformPoint(line->StartPoint());
    Vec2 move = (hit - newStart) + c * offset;
    engine::Vec3 p = self.Position();
    self.SetPosition(engine::Vec3(p.x + move.x, p.y + move.y, p.z));
    if (settings.isRotationRounded) RoundRotation();
    return true;
}

float SnappableToEdgeObject::RoundAngle(float v, float step) {
    float r = step * std::trunc(v / step);
    if (std::fabs(v - r) > step / 2.f) r += v - r >= 0.f ? step : -step;
    return r;
}

void SnappableToEdgeObject::RoundRotation() {
    // fmod keeps the sign, so -45 is lifted to 315 and then rounds to 270 with a step of 90, not
    // to 0.
    float v = std::fmod(GetObject().Rotation(), 360.f);
    if (v < 0.f) v += 360.f;
    GetObject().SetRotation(RoundAngle(v, settings.rotationRoundingTargetAngle));
}

}  // namespace Lumiro::Objects
