#pragma once

#include "engine/physics/box_collider.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rooms/geometry/edge_2d.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"

namespace Lumiro::Utilites {
class CustomLine;
}

namespace Lumiro::Objects::Gates {

/// A gate's settings for the rooms it joins: where its line crosses a room's side, the wall opens a
/// gap `passageLength` wide (a trigger box) instead of a solid box. The line (a CustomLine on the same
/// object, unless one is set) starts inside the room and ends beyond the wall, in the next room.
class PassageInfo final : public engine::Component {
public:
    struct Settings {
        bool isNeedPhysicalPassage = true;  ///< false: the gate opens no wall (it carries the cat over one).
        bool isAlwaysOpened = false;        ///< The gap never closes behind the cat (two-way gate).
        float passageLength = 1.6f;         ///< Units: the gap's width along the wall; the cat is 0.8 wide.
    };

    PassageInfo() = default;
    explicit PassageInfo(Settings settings) : settings(settings) {}

    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    [[nodiscard]] bool IsNeedPhysicalPassage() const { return settings.isNeedPhysicalPassage; }
    [[nodiscard]] bool IsAlwaysOpened() const { return settings.isAlwaysOpened; }
    [[nodiscard]] float PassageLength() const { return settings.passageLength; }

    /// The set line, or the CustomLine of this object; nullptr when there is none.
    [[nodiscard]] Utilites::CustomLine* CustomLine() const;
    void SetCustomLine(Utilites::CustomLine* line);
    void SetMoveAreaCollider(engine::BoxCollider* collider) { moveAreaCollider = collider; }

    /// One unit back from the line's world start, along the line.
    [[nodiscard]] engine::Vec2 GlobalPosition() const;
    /// The line's world direction, start to end.
    [[nodiscard]] engine::Vec2 GlobalDirection() const;
    /// Where the ray from GlobalPosition along GlobalDirection meets `edge`; (0, 0) when it misses.
    [[nodiscard]] engine::Vec2 GetIntersection(const Edge2D& edge) const;
    /// The area of the move-area box, or an empty area without one.
    [[nodiscard]] QuadrangleArea2D GetMoveArea() const;

private:
    Settings settings;
    engine::Handle<Utilites::CustomLine> customLine;
    engine::Handle<engine::BoxCollider> moveAreaCollider;
};

}  // namespace Lumiro::Objects::Gates
