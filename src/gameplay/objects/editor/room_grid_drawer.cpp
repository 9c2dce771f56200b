/*
 * Draws a room's grid and centre lines from the bounds of its area. Each frame the flags choose
 * what to draw, and both drawing methods first refresh the stored area, then set the shared
 * `color`. Grid lines pass through DrawClippedLine, which reads that member, so the colour must be
 * set before the lines are drawn.
 */
#include "gameplay/objects/editor/room_grid_drawer.h"

#include "engine/scene/object.h"
#include "gameplay/objects/editor/gizmos.h"
#include "gameplay/rooms/geometry/geometry_utilities.h"
#include "gameplay/rooms/graph/room_info.h"

namespace Lumiro::Room {

void RoomGridDrawer::OnLateUpdate() {
    if (showGrid) DrawGrid();
    if (showCenterLines) DrawCenterLines();
}

void RoomGridDrawer::RefreshArea() {
    // When the room's handle is empty the last known area stays in use.
    if (RoomInfo* room = settings.roomInfo.Get()) quadrangleArea = room->Area();
}

void RoomGridDrawer::DrawGrid() {
    RefreshArea();
    color = settings.gridColor;
    DrawGridLines(quadrangleArea);
}

void RoomGridDrawer::DrawCenterLines() {
    RefreshArea();
    color = settings.centerLineColor;
    // The lines cross the bounding box, not the area's outline, and aren't clipped.
    const Objects::Bounds b = quadrangleArea.GetBounds();
    const engine::Vec2 c(b.center);
    const engine::Vec2 lo(b.Min()), hi(b.Max());
    Objects::Gizmos::Line(GetWorld(), {lo.x, c.y}, {hi.x, c.y}, color);
    Objects::Gizmos::Line(GetWorld(), {c.x, lo.y}, {c.x, hi.y}, color);
}

void RoomGridDrawer::DrawGridLines(const Objects::QuadrangleArea2D& area) {
    const Objects::Bounds b = area.GetBounds();
    const engine::Vec2 lo(b.Min()), hi(b.Max());
    // Inverted bounds hold no cells.
    if (lo.x > hi.x) return;
    const float s = settings.squareSize;
    // A step of zero or less would never bring the loops to their end.
    if (s <= 0.f) return;
    // Cells start at the lower left corner and may reach past the far side, where clipping trims
    // them. With bounds from 0 to 2.5 and a size of 1, columns start at 0, 1 and 2, and the last
    // one reaches 3. Neighbouring cells both draw the side they share.
    for (float x = lo.x; x <= hi.x; x += s) {
        for (float y = lo.y; y <= hi.y; y += s) {
            const engine::Vec2 p00{x, y}, p10{x + s, y}, p11{x + s, y + s}, p01{x, y + s};
            DrawClippedLine(p00, p10, area);
            DrawClippedLine(p10, p11, area);
            DrawClippedLine(p11, p01, area);
            DrawClippedLine(p01, p00, area);
        }
    }
}

void RoomGridDrawer::DrawClippedLine(engine::Vec2 start, engine::Vec2 end,
                                     const Objects::QuadrangleArea2D& area) {
    // With both ends inside, the line is drawn whole and needs no search for crossings.
    if (area.IsContainsPoint(start) && area.IsContainsPoint(end)) {
        Objects::Gizmos::Line(GetWorld(), start, end, color);
        return;
    }
    engine::Vec2 a, b;
    if (ClipLineToArea(start, end, area, a, b)) Objects::Gizmos::Line(GetWorld(), a, b, color);
}

bool RoomGridDrawer::ClipLineToArea(engine::Vec2 start, engine::Vec2 end,
                                    const Objects::QuadrangleArea2D& area, engine::Vec2& clippedStart,
                                    engine::Vec2& clippedEnd) {
    clippedStart = start;
    clippedEnd = end;
    bool result = false;
    // When one end is inside, it stays put and the other moves to the crossing. In an area from
    // (0, 0) to (2.5, 2), the line from (2, 1) to (3, 1) meets the right edge at (2.5, 1), which
    // becomes the clipped end.
    for (const Objects::Edge2D& edge : area.Edges()) {
        engine::Vec2 p;
        if (!Lumiro::Utilites::GeometryUtilities::TryGetLineSegmentIntersection(start, end, edge.Point0,
                                                                                edge.Point1, p))
            continue;
        result = true;
        if (!area.IsContainsPoint(start))
            clippedStart = p;
        else if (!area.IsContainsPoint(end))
            clippedEnd = p;
        if (area.IsContainsPoint(clippedStart) && area.IsContainsPoint(clippedEnd)) break;
    }
    // False means no edge was crossed; the outputs are then plain copies of the input, and
    // DrawClippedLine draws nothing.
    return result;
}

}  // namespace Lumiro::Room
