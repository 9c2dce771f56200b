/*
 * Tells whether the pointer is over the interface by picking one position, from touch or mouse,
 * and asking the engine's interface system about it.
 */
#include "foundation/kit/ui/ui_event_system.h"

#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace Brindle {

bool UIEventSystem::IsPointerOverUI(engine::Engine& engine) {
    engine::Input& input = engine.GetInput();
    auto touches = input.Touches();
    engine::Vec2 pointer = touches.empty() ? input.MousePosition() : touches.front().position;
    return engine.GetUi().IsOverUi(pointer);
}

}  // namespace Brindle
