#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace Lumiro::Tutorial {

/// The full-screen overlay of a tutorial step: it catches every touch except those over the current
/// target, so only the element the finger points at can be used. Sits on an object with a full-screen
/// graphic (usually a clear image) on a canvas drawn above the screens it guards; it becomes that
/// graphic's raycast filter when created.
class TutorialBlocker final : public engine::Component {
public:
    /// True (the overlay catches the touch) when there is no target, or when `screen` (pixels from the
    /// top left) lies outside it. A target that has been destroyed counts as none.
    [[nodiscard]] bool IsRaycastLocationValid(engine::Vec2 screen) const;

    void SetTarget(engine::RectTransform* target);
    [[nodiscard]] engine::RectTransform* CurrentTarget() const;
    /// With false the overlay takes part in no raycast at all and the whole screen stays usable.
    void SetBlockRaycasts(bool shouldBlock);
    [[nodiscard]] bool BlocksRaycasts() const;

protected:
    void OnCreate() override;

private:
    engine::Graphic* Overlay() const;

    engine::Handle<engine::RectTransform> currentTarget;
    bool blockRaycasts = true;
};

}  // namespace Lumiro::Tutorial
