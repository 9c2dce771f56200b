/*
 * Drives one canvas group's alpha from two coroutines, each writing a value, adding the frame's
 * delta time and waiting a frame.
 */
#include "menus/transitions/scene_transition.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas_group.h"

namespace Lumiro {

void SceneTransition::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

engine::Task<> SceneTransition::Enter() {
    float elapsed = 0.f;
    while (elapsed < settings.fadeDuration) {
        SetAlpha(std::clamp(elapsed / settings.fadeDuration, 0.f, 1.f));
        elapsed += GetTime().deltaTime;
        co_await engine::NextFrame();
    }
    // The last step in the loop falls short of 1, so the end value is set outright; a duration of
    // 0 comes straight here.
    SetAlpha(1.f);
}

engine::Task<> SceneTransition::Exit() {
    float elapsed = 0.f;
    while (elapsed < settings.fadeDuration) {
        // With a duration of 1, alpha is 0.5 at 0 s, 0.25 at 0.25 s and 0 from 0.5 s on.
        SetAlpha(1.f - std::clamp(elapsed / settings.fadeDuration + 0.5f, 0.f, 1.f));
        elapsed += GetTime().deltaTime;
        co_await engine::NextFrame();
    }
    SetAlpha(0.f);
}

}  // namespace Lumiro
