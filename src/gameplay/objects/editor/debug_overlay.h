#pragma once

#include "engine/scene/component.h"

namespace Lumiro::Objects {

/// The developer's overlay of the level: F1 turns the engine's debug drawing on and off, and while it is
/// on every line of the level (gates, movers, conveyors), every room's grid, centre lines and
/// neighbour lines, and the other objects' editor drawings show over the scene. The game adds it to the
/// level scene only under --developer.
class DebugOverlay final : public engine::Component {
public:
    struct Settings {
        const char* toggleKey = "f1";
    };
    DebugOverlay() = default;
    explicit DebugOverlay(Settings settings) : settings(settings) {}

    void Toggle();
    [[nodiscard]] bool IsShown() const;
    /// Gives each room its grid drawer and neighbour lines (once per room).
    void DecorateRooms();

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    Settings settings;
};

}  // namespace Lumiro::Objects
