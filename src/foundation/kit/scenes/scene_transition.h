#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace Brindle {

/// What is shown while a scene loads: the scene service makes a copy of the transition's template,
/// starts Enter, loads the scene, then awaits Exit and destroys the copy. The copy survives the load.
class SceneTransition : public engine::Component {
public:
    struct Settings {
        float durationIn = 0.25f;   ///< Seconds of the entering animation.
        float durationOut = 0.25f;  ///< Seconds of the leaving animation.
    };

    SceneTransition() : SceneTransition(Settings{}) {}
    explicit SceneTransition(Settings settings)
        : durationIn(settings.durationIn), durationOut(settings.durationOut) {}

    virtual engine::Task<> Enter() = 0;
    virtual engine::Task<> Exit() = 0;

protected:
    /// Keeps the object across scene loads.
    void OnStart() override;

    float durationIn;
    float durationOut;
};

}  // namespace Brindle
