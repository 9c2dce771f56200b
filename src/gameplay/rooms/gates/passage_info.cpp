/*
 * Works out where a gate's line starts, which way it runs and where it meets a room's edge. The
 * position and direction each resolve the line anew through CustomLine, so a newly set line counts
 * from the next call.
 */
#include "gameplay/rooms/gates/passage_info.h"

#include "engine/scene/object.h"
#include "gameplay/rooms/lines/box_collider_2d_utilities.h"
#include "gameplay/rooms/lines/custom_line.h"

namespace Lumiro::Objects::Gates {

using engine::Vec2;

void PassageInfo::SetCustomLine(Utilites::CustomLine* line) {
    customLine = line;
}

Utilites::CustomLine* PassageInfo::CustomLine() const {
    if (auto* line = customLine.Get()) return line;
    return GetObject().Get<Utilites::CustomLine>();
}

Vec2 PassageInfo::GlobalPosition() const {
    const Utilites::CustomLine* line = CustomLine();
    if (!line) return GetObject().Position2();
    return line->TransformedStartPoint() - line->TransformedDirection();
}

Vec2 PassageInfo::GlobalDirection() const {
    const Utilites::CustomLine* line = CustomLine();
    return line ? line->TransformedDirection() : Vec2(0.f);
}

Vec2 PassageInfo::GetIntersection(const Edge2D& edge) const {
    Vec2 hit(0.f);
    // The result can be ignored because a miss leaves hit at (0, 0). Without a line the direction
    // is zero, which the edge treats as a miss as well.
    edge.TryGetIntersection(GlobalPosition(), GlobalDirection(), hit);
    return hit;
}

QuadrangleArea2D PassageInfo::GetMoveArea() const {
    if (auto* box = moveAreaCollider.Get()) return Utilites::BoxCollider2DUtilities::GetArea(*box);
    return QuadrangleArea2D(Vec2(0.f), Vec2(0.f), Vec2(0.f), Vec2(0.f));
}

}  // namespace Lumiro::Objects::Gates
