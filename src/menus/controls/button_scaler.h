#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Lumiro::UI {

/// Enlarges its object while a finger holds it: `increasedScale` on press, its creation scale on
/// release. Follows the pointer events of its own object (it adds an event trigger when there is none).
class ButtonScaler final : public engine::Component {
public:
    engine::Vec2 increasedScale{1.1f, 1.1f};

    void OnPointerDown();
    void OnPointerUp();
    [[nodiscard]] engine::Vec2 OriginalScale() const { return originalScale; }

protected:
    void OnCreate() override;

private:
    engine::Vec2 originalScale{1.f};
    engine::ScopedConnection down, up;
};

}  // namespace Lumiro::UI
