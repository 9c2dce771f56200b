#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"

namespace engine {
class CanvasGroup;
}

namespace Lumiro {

/// The game's own full-screen fade between the menu and the race. Enter fades the cover in over
/// `fadeDuration`; Exit starts at half opacity, is clear after half the duration and completes after
/// the whole. Both run on scaled time, one step a frame; a time scale of 0 holds them.
class SceneTransition final : public engine::Component {
public:
    struct Settings {
        float fadeDuration = 1.f;  ///< Seconds.
    };

    SceneTransition() = default;
    explicit SceneTransition(Settings settings) : settings(settings) {}

    void SetCanvasGroup(engine::CanvasGroup* group) { canvasGroup = group; }
    [[nodiscard]] engine::CanvasGroup* Group() const { return canvasGroup.Get(); }

    engine::Task<> Enter();
    engine::Task<> Exit();

private:
    void SetAlpha(float alpha);

    Settings settings;
    engine::Handle<engine::CanvasGroup> canvasGroup;
};

}  // namespace Lumiro
