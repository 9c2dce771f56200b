/*
 * Moves registered cameras for the length of their own render. The begin handler stores the
 * camera's local position, advances the active requests and shifts the camera by their offsets;
 * the end handler puts the stored position back and forgets it. The map of original positions is
 * what links the two handlers. Requests that run out are dropped while they are evaluated, so
 * callers need not remove them.
 */
#include "foundation/kit/camera/camera_shake_service.h"

#include <algorithm>

#include "engine/core/noise.h"
#include "engine/host/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace Brindle {

CameraShakeService::ShakeRequestConfig::ShakeRequestConfig(float duration, float strength, float noisePower,
                                                           std::optional<engine::Curve> envelope)
    : duration(duration), strength(strength), noisePower(noisePower) {
    curve = envelope ? std::move(*envelope) : engine::Curve{{0.f, 0.5f}, {0.3f, 1.f}, {1.f, 0.f}};
}

engine::Vec3 CameraShakeService::ShakeRequest::Evaluate(float dt, double clock) {
    elapsedTime += dt;
    // A duration of 0 or less counts as already at the end, which also avoids a division by zero.
    // With a duration of 2 and 0.5 s elapsed, k is 0.25.
    float k = config.duration > 0.f ? std::clamp(elapsedTime / config.duration, 0.f, 1.f) : 1.f;
    // Matters for a duration of 0 or less, where the line above gives 1 even during the delay;
    // with a positive duration the clamp has already given 0.
    if (elapsedTime < 0.f) k = 0.f;
    float amplitude = config.curve(k) * config.strength;
    auto walked = static_cast<float>(clock * config.noisePower);
    float nx = engine::PerlinNoise(walked, 0.f);
    float ny = engine::PerlinNoise(0.f, walked);
    // Maps noise from 0..1 to -1..1 before scaling: a sample of 0.75 with an amplitude of 0.2
    // gives an offset of 0.1. z stays 0, so the camera keeps its depth.
    return {(nx - 0.5f) * 2.f * amplitude, (ny - 0.5f) * 2.f * amplitude, 0.f};
}

CameraShakeService::CameraShakeService(engine::Engine& engine, std::string name)
    : Service(std::move(name)), engine(engine) {
    Attach();  // enabled from the start, like the start itself attaches: once either way
}

CameraShakeService::~CameraShakeService() = default;

engine::Task<> CameraShakeService::InitializeAsync() {
    engine::Task<> base = Service::InitializeAsync();
    co_await base;
    Attach();
    initialized = true;
}

void CameraShakeService::Attach() {
    engine::Renderer& renderer = engine.GetRenderer();
    // The checks let the constructor, InitializeAsync and SetEnabled all call this without
    // replacing a live connection.
    if (!preRender.Connected())
        preRender =
            renderer.BeginCameraRendering.Connect([this](engine::Camera& c) { OnPreRenderCamera(c); });
    if (!postRender.Connected())
        postRender =
            renderer.EndCameraRendering.Connect([this](engine::Camera& c) { OnPostRenderCamera(c); });
}

void CameraShakeService::Detach() {
    preRender.Disconnect();
    postRender.Disconnect();
}

void CameraShakeService::SetEnabled(bool enabled) {
    if (enabled) {
        Attach();
    } else {
        Detach();
        // Registered cameras are kept, so shakes added after enabling again reach them without a
        // new registration.
        activeShakes.clear();
    }
}

std::shared_ptr<CameraShakeService::ShakeRequest> CameraShakeService::AddShake(
    const ShakeRequestConfig& config, float delay) {
    auto request = std::make_shared<ShakeRequest>(config, delay);
    activeShakes.push_back(request);
    // The list and the caller share the request, so a change to its config or elapsedTime acts on
    // the running shake.
    return request;
}

void CameraShakeService::RemoveShake(const std::shared_ptr<ShakeRequest>& shake) {
    std::erase(activeShakes, shake);
}

bool CameraShakeService::IsRegistered(const engine::Camera& camera) const {
    return std::any_of(activeCameras.begin(), activeCameras.end(),
                       [&](const engine::Handle<engine::Camera>& h) { return h.Get() == &camera; });
}

void CameraShakeService::RegisterShakeCamera(engine::Camera& camera) {
    // Empty handles are cleared out here, so cameras that are gone do not pile up; a camera
    // registered twice still has one entry.
    std::erase_if(activeCameras, [](const engine::Handle<engine::Camera>& h) { return !h; });
    if (!IsRegistered(camera)) activeCameras.emplace_back(camera);
}

void CameraShakeService::UnregisterShakeCamera(engine::Camera& camera) {
    std::erase_if(activeCameras,
                  [&](const engine::Handle<engine::Camera>& h) { return !h || h.Get() == &camera; });
}

void CameraShakeService::OnPreRenderCamera(engine::Camera& camera) {
    if (activeShakes.empty() || !IsRegistered(camera)) return;
    engine::Object& object = camera.GetObject();
    // try_emplace leaves an existing entry alone, so the first position stored stays until the end
    // handler removes it.
    originalPositions.try_emplace(&camera, object.LocalPosition());
    const engine::Time& time = engine.GetTime();
    engine::Vec3 sum(0.f);
    // Runs backwards so that erasing a finished request does not shift the ones still to be
    // visited.
    for (size_t i = activeShakes.size(); i-- > 0;) {
        std::shared_ptr<ShakeRequest> request = activeShakes[i];
        sum += request->Evaluate(time.deltaTime, time.time);
        if (!request->IsActive()) activeShakes.erase(activeShakes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Keeps the divisor above 0: when the last request ends in this render, the camera is not
    // moved.
    if (!activeShakes.empty())
        object.SetLocalPosition(object.LocalPosition() + sum / static_cast<float>(activeShakes.size()));
}

void CameraShakeService::OnPostRenderCamera(engine::Camera& camera) {
    auto it = originalPositions.find(&camera);
    if (it == originalPositions.end()) return;
    camera.GetObject().SetLocalPosition(it->second);
    originalPositions.erase(it);
}

}  // namespace Brindle
