#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "foundation/kit/service.h"

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace Brindle {

/// Shakes registered cameras: just before such a camera renders it moves by the average offset of the
/// active requests, and just after it goes back, so the camera's own logic never sees the shake. Every
/// render of a registered camera advances every request (two cameras use requests up twice as fast).
/// Listens to the renderer's per-camera begin and end signals while enabled. Main thread only; it
/// must end before its engine.
class CameraShakeService final : public Service {
public:
    struct ShakeRequestConfig {
        /// `curve` maps normalised time 0..1 to an amplitude factor; none gives the default envelope,
        /// 0.5 at 0, 1 at 0.3 and 0 at 1, with flat tangents.
        ShakeRequestConfig(float duration, float strength, float noisePower,
                           std::optional<engine::Curve> curve = std::nullopt);

        float duration;    ///< Seconds after the delay.
        float strength;    ///< World units at the envelope's peak.
        float noisePower;  ///< How fast the noise is walked along the game clock (swings a second).
        engine::Curve curve;
    };

    class ShakeRequest {
    public:
        ShakeRequest(ShakeRequestConfig config, float delay)
            : config(std::move(config)), elapsedTime(-delay) {}

        [[nodiscard]] bool IsActive() const { return elapsedTime < config.duration; }
        /// Advances by `dt` (the frame's scaled step) and returns this render's offset; `clock` is the
        /// game time that the noise is sampled at.
        engine::Vec3 Evaluate(float dt, double clock);

        ShakeRequestConfig config;
        float elapsedTime;  ///< Seconds; starts at minus the delay.
    };

    explicit CameraShakeService(engine::Engine& engine, std::string name = "CameraShakeService");
    ~CameraShakeService() override;

    /// Attaches to the renderer's camera signals (already attached since construction, unless
    /// disabled).
    engine::Task<> InitializeAsync() override;

    std::shared_ptr<ShakeRequest> AddShake(const ShakeRequestConfig& config, float delay = 0.f);
    void RemoveShake(const std::shared_ptr<ShakeRequest>& shake);
    void RegisterShakeCamera(engine::Camera& camera);
    void UnregisterShakeCamera(engine::Camera& camera);

    /// Enabled, the handlers are attached (at most once each); disabled, they are detached and every
    /// request is dropped.
    void SetEnabled(bool enabled);

    [[nodiscard]] const std::vector<std::shared_ptr<ShakeRequest>>& ActiveShakes() const {
        return activeShakes;
    }

    void OnPreRenderCamera(engine::Camera& camera);
    void OnPostRenderCamera(engine::Camera& camera);

private:
    void Attach();
    void Detach();
    [[nodiscard]] bool IsRegistered(const engine::Camera& camera) const;

    engine::Engine& engine;
    std::vector<std::shared_ptr<ShakeRequest>> activeShakes;
    std::vector<engine::Handle<engine::Camera>> activeCameras;
    std::map<const engine::Camera*, engine::Vec3> originalPositions;
    engine::ScopedConnection preRender;
    engine::ScopedConnection postRender;
};

}  // namespace Brindle
