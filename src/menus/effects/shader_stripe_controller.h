#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Material;
}

/// Runs a stripe fill ("StripeFill" material, "_FillProgress" 0 to 2) once each time it is enabled:
/// forward from 0 up to 2, or with `reverse` from 2 down to 0, at `speed` units a second.
class ShaderStripeController final : public engine::Component {
public:
    std::shared_ptr<engine::Material> stripeMaterial;
    float speed = 1.f;  ///< Progress units per second of game time.
    bool reverse = false;

    void Play() { isPlaying = true; }
    void Pause() { isPlaying = false; }
    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    [[nodiscard]] float FillProgress() const { return fillProgress; }
    /// One frame of `deltaTime` seconds.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Write();

    float fillProgress = 0.f;
    bool isPlaying = false;
};
