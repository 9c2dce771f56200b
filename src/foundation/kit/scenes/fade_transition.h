#pragma once

#include "engine/scene/handle.h"
#include "foundation/kit/scenes/fading_group.h"
#include "foundation/kit/scenes/scene_transition.h"

namespace engine {
struct Time;
}

namespace Brindle {

/// Fades the FadingGroup on its object in (0 to 1) on Enter and out (1 to 0) on Exit, on scaled game
/// time, so a fade stands still while the time scale is 0. A fade-out started while the fade-in still
/// runs drives the same opacity; the one that writes last in a frame wins.
class FadeTransition final : public SceneTransition {
public:
    using SceneTransition::SceneTransition;

    engine::Task<> Enter() override;
    engine::Task<> Exit() override;

    /// Steps the opacity from `from` to `to` over `duration` seconds of `time`: the first step at once,
    /// then one a frame, and exactly `to` at the end. Ends early, quietly, if the group goes.
    static engine::Task<> Fade(engine::Handle<FadingGroup> group, const engine::Time& time, float from,
                               float to, float duration);

private:
    [[nodiscard]] engine::Handle<FadingGroup> Group() const;
};

}  // namespace Brindle
