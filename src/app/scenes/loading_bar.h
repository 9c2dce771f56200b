#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class RectTransform;
}

namespace app {

/// The boot screen's progress: a fill that runs along its track on unscaled time, slowing as it nears
/// the end. It shows that the game is alive while the services start; it does not measure them.
class LoadingBar final : public engine::Component {
public:
    struct Settings {
        engine::Handle<engine::RectTransform> fill;  ///< Anchored left in the track; its width grows.
        float trackWidth = 700.f;                    ///< Canvas units.
        float minWidth = 56.f;                       ///< The fill's width at 0 (a round end).
        float seconds = 1.5f;                        ///< Time to about 90 %.
    };

    explicit LoadingBar(Settings settings) : settings(std::move(settings)) {}

protected:
    void OnUpdate() override;

private:
    Settings settings;
    float elapsed = 0.f;
};

}  // namespace app
