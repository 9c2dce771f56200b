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

/// The look of a room's generated walls: every solid wall box is filled, its face towards the room gets
/// a thick dark outline, and the floor's face a lit top edge (what can be stood on shows it). Gaps get
/// no art, and the fill runs on round the room's corners. Refreshed by the room constructor after each
/// generation; a theme may replace the colours.
class RoomWallView final : public engine::Component {
public:
    struct Settings {
        engine::Color wallColor = engine::Color::Hex(0x3d4f7aff);
        engine::Color outlineColor = engine::Color::Hex(0x1b1f33ff);
        engine::Color litEdgeColor = engine::Color::Hex(0xffd46bff);
        float outlineWidth = 0.16f;  ///< Units.
        float litEdgeWidth = 0.14f;  ///< Units, drawn just below the floor's surface.
        std::string sortingLayer = "Default";
        int orderInLayer = 10;
    };

    RoomWallView() = default;
    explicit RoomWallView(Settings settings) : settings(std::move(settings)) {}

    void Refresh(RoomConstructor& constructor);
    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    /// The art objects of the last refresh (for tests and themes).
    [[nodiscard]] size_t ArtCount() const { return art.size(); }

private:
    void Clear();
    Settings settings;
    std::vector<engine::Handle<engine::Object>> art;
};

}  // namespace Lumiro::Room
