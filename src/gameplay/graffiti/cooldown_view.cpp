/*
 * Runs the cooldown as a routine that redraws the cover each frame and calls back at the end. The
 * stored handle is both the means to stop it and the answer to whether a cooldown is running.
 */
#include "gameplay/graffiti/cooldown_view.h"

#include "engine/host/engine.h"
#include "engine/tasks/waits.h"
#include "engine/ui/ui_image.h"

namespace Lumiro::UI {

void CooldownView::StartNewCooldown(float cooldownDuration, std::function<void()> cooldownEndCallback) {
    cooldown.Stop();
    cooldown = StartRoutine(Cooldown(cooldownDuration, std::move(cooldownEndCallback)), "cooldown");
}

engine::Task<> CooldownView::Cooldown(float duration, std::function<void()> callback) {
    float timer = 0.f;
    while (timer <= duration) {
        // Two seconds with 0.5 passed shows 0.75; the test avoids dividing by zero.
        ShowShare(duration > 0.f ? 1.f - timer / duration : 0.f);
        auto frameEnd = engine::EndOfFrame();
        co_await frameEnd;
        timer += GetEngine().GetTime().deltaTime;
    }
    ShowShare(0.f);
    // Cleared before the callback, which may then start a new cooldown without this line wiping
    // its handle.
    cooldown = {};
    if (callback) callback();
}

void CooldownView::ShowShare(float share) {
    if (!cover) return;
    cover->SetFillAmount(share);
    cover->SetEnabled(share > 0.f);
}

}  // namespace Lumiro::UI
