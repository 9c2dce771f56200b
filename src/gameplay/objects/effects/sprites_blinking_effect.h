#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Renderable;
}

namespace Lumiro::Effects {

/// Blinks sprites on the wall clock: shown for `visibleDuration`, hidden for `invisibleDuration`, over
/// and over from the moment it is enabled (a respawned cat, a warning light). Pausing the game does not
/// stop it.
class SpritesBlinkingEffect final : public engine::Component {
public:
    struct Settings {
        float visibleDuration = 0.2f;    ///< Seconds; the end of this span is still shown.
        float invisibleDuration = 0.3f;  ///< Seconds.
    };

    SpritesBlinkingEffect() = default;
    explicit SpritesBlinkingEffect(Settings settings) : settings(settings) {}

    void SetRenderers(const std::vector<engine::Renderable*>& renderers);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Settings settings;
    std::vector<engine::Handle<engine::Renderable>> spriteRenderers;
    double startDateTime = 0.0;
};

}  // namespace Lumiro::Effects
