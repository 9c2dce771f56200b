/*
 * Enter and Exit look the group up at once, so a missing one throws from the call itself, and then
 * share one stepping coroutine.
 */
#include "foundation/kit/scenes/fade_transition.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"

namespace Brindle {

engine::Handle<FadingGroup> FadeTransition::Group() const {
    FadingGroup* group = GetObject().Get<FadingGroup>();
    if (!group) throw std::logic_error("FadeTransition needs a FadingGroup on its object");
    return engine::Handle<FadingGroup>(group);
}

engine::Task<> FadeTransition::Enter() {
    return Fade(Group(), GetTime(), 0.f, 1.f, durationIn);
}

engine::Task<> FadeTransition::Exit() {
    return Fade(Group(), GetTime(), 1.f, 0.f, durationOut);
}

engine::Task<> FadeTransition::Fade(engine::Handle<FadingGroup> group, const engine::Time& time, float from,
                                    float to, float duration) {
    float elapsed = 0.f;
    while (elapsed < duration) {
        elapsed += time.deltaTime;
        // Looked up anew on each step, as the group may be destroyed during the wait.
        FadingGroup* g = group.Get();
        if (!g) co_return;
        // From 1 to 0 over 2 seconds, 0.5 elapsed gives 1 + 0.25 * -1 = 0.75.
        g->SetAlpha(from + std::clamp(elapsed / duration, 0.f, 1.f) * (to - from));
        co_await engine::NextFrame();
    }
    // A duration of 0 skips the loop and lands here directly.
    if (FadingGroup* g = group.Get()) g->SetAlpha(to);
}

}  // namespace Brindle
