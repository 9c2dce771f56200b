#pragma once

#include "engine/scene/component.h"

namespace engine {
class Engine;
}

namespace Brindle {

/// Marks the one object that stands for the scene's interface event dispatcher ("EventSystem", kept
/// across scenes). The engine's interface delivers pointer events by itself; the marker lets the UI
/// root find out whether a scene brought a dispatcher of its own.
class UiEventDispatcher final : public engine::Component {};

/// Whether the pointer is over the interface.
class UIEventSystem {
public:
    /// True when an interface element of any canvas lies under the current pointer: the first finger
    /// on the screen, else the mouse.
    [[nodiscard]] static bool IsPointerOverUI(engine::Engine& engine);
};

}  // namespace Brindle
