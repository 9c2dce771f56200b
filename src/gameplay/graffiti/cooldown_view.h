#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui_image.h"

namespace Lumiro::UI {

/// A cooldown shown on a button: a dark radial cover (`cover`, a Filled image) that unwinds as the game
/// time of the cooldown passes. Its timer counts each frame's scaled step after the frame, so pausing the
/// game pauses it; a duration of 0 still waits one frame.
class CooldownView final : public engine::Component {
public:
    explicit CooldownView(engine::UiImage* cover = nullptr) : cover(cover) {}

    /// Stops a running cooldown (its callback is then never called) and starts one of `cooldownDuration`
    /// seconds that calls `cooldownEndCallback` at its end.
    void StartNewCooldown(float cooldownDuration, std::function<void()> cooldownEndCallback);
    [[nodiscard]] bool IsCooldown() const { return cooldown.Running(); }

private:
    engine::Task<> Cooldown(float duration, std::function<void()> callback);
    void ShowShare(float share);

    engine::Handle<engine::UiImage> cover;
    engine::RoutineHandle cooldown;
};

}  // namespace Lumiro::UI
