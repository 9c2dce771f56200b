#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"

namespace Lumiro::Room {

class RoomInfo;

/// A designer's aid: a square grid clipped to a room, and the room's two centre lines, drawn in the
/// debug overlay each frame while shown. Nothing in the game reads it.
class RoomGridDrawer final : public engine::Component {
public:
    struct Settings {
        engine::Color gridColor{0.f, 1.f, 1.f, 1.f};
        engine::Color centerLineColor{1.f, 0.f, 0.f, 1.f};
        float squareSize = 1.f;  ///< World units.
        engine::Handle<RoomInfo> roomInfo;
    };
    RoomGridDrawer() = default;
    explicit RoomGridDrawer(Settings settings) : settings(std::move(settings)) {}

    void ShowGrid() { showGrid = true; }
    void HideGrid() { showGrid = false; }
    void ShowCenterLines() { showCenterLines = true; }
    void HideCenterLines() { showCenterLines = false; }

    void DrawGrid();
    void DrawCenterLines();
    void DrawGridLines(const Objects::QuadrangleArea2D& area);
    void DrawClippedLine(engine::Vec2 start, engine::Vec2 end, const Objects::QuadrangleArea2D& area);
    static bool ClipLineToArea(engine::Vec2 start, engine::Vec2 end, const Objects::QuadrangleArea2D& area,
                               engine::Vec2& clippedStart, engine::Vec2& clippedEnd);

protected:
    void OnLateUpdate() override;

private:
    void RefreshArea();
    Settings settings;
    Objects::QuadrangleArea2D quadrangleArea;
    engine::Color color{1.f};
    bool showGrid = false;
    bool showCenterLines = false;
};

}  // namespace Lumiro::Room
