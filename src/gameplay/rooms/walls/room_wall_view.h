#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
}

namespace Lumiro::Room {

class RoomConstructor;

/// The look of a room's generated walls. Every solid wall box is filled (a repeating picture laid in
/// world space, so neighbouring boxes and corners meet without a seam, or a flat colour), outlined on
/// its face towards the room, on its back and where it ends at a gap. The floor's face carries a trim
/// strip under a lit top edge (what can be stood on shows it); the other faces a soft shade. Gaps get
/// no art, and the fill runs on round the room's corners. Refreshed by the room constructor after each
/// generation; a theme gives the colours and pictures.
class RoomWallView final : public engine::Component {
public:
    struct Settings {
        engine::Color wallColor = engine::Color::Hex(0x3d4f7aff);   ///< Fill without a picture.
        engine::Color floorColor = engine::Color::Hex(0x3d4f7aff);  ///< The floor's, without a picture.
        engine::Color outlineColor = engine::Color::Hex(0x1b1f33ff);
        engine::Color litEdgeColor = engine::Color::Hex(0xffd46bff);
        engine::Color edgeShadeColor =
            engine::Color::Hex(0x0000004dU);  ///< Inside the walls' and ceiling's face.
        float outlineWidth = 0.16f;           ///< Units, on the face towards the room.
        float outerOutlineWidth = 0.08f;      ///< Units, on the back and at gaps.
        float litEdgeWidth = 0.14f;           ///< Units, drawn just below the floor's surface.
        float edgeShadeWidth = 0.12f;         ///< Units.
        std::string wallTexture;   ///< Art name of the walls' and ceiling's picture; empty: wallColor.
        std::string floorTexture;  ///< The floor's; empty: wallTexture.
        float textureSize = 2.f;   ///< Units one repeat of the pictures covers (2: 200 art units).
        std::string trimTexture;   ///< Strip under the floor's lit edge; empty: none.
        engine::Vec2 trimSize{2.f, 0.36f};  ///< Units: one repeat's length along the floor, its depth.
        std::string sortingLayer = "Default";
        /// The floor's fill; the walls' and ceiling's fill draw one below, trims, shades, outlines and
        /// the lit edge up to 3 above.
        int orderInLayer = 10;
    };

    RoomWallView() = default;
    explicit RoomWallView(Settings settings) : settings(std::move(settings)) {}

    void Refresh(RoomConstructor& constructor);
    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    /// New settings take effect at the next Refresh.
    void SetSettings(Settings value) { settings = std::move(value); }
    /// The art objects of the last refresh, one a solid box (for tests and themes).
    [[nodiscard]] size_t ArtCount() const { return art.size(); }
    /// What the fills of the last refresh hide whole, in world space: each box's quad less the half of
    /// a back outline all round, so that what lies beyond the outlines' soft edges stays in sight. The
    /// walls' pictures are taken as opaque (the themes' are); a flat fill only when its colour is. The
    /// rock leaves these out, its pixels drawn under the walls for nothing.
    [[nodiscard]] const std::vector<std::vector<engine::Vec2>>& HiddenAreas() const { return hidden; }

private:
    void Clear();
    Settings settings;
    std::vector<engine::Handle<engine::Object>> art;
    std::vector<std::vector<engine::Vec2>> hidden;
};

}  // namespace Lumiro::Room
