/*
 * Builds camera shakes as curves over progress and keeps them by name. Wobble samples noise into
 * keyed curves once, so playing a shake only evaluates them and scales the result by the force.
 * The presets are shared pointers to const: replacing a name leaves a shake already running on its
 * old preset.
 */
#include "gameplay/objects/effects/camera_shake_preset.h"

#include <vector>

#include "engine/core/noise.h"

namespace Lumiro::Effects {

namespace {

/// Keys of one axis: noise from -1 to 1 along a track of its own, times an envelope falling from 1 to 0.
engine::Curve WobbleCurve(float swings, float track) {
    constexpr int Keys = 24;
    std::vector<float> values(Keys + 1);
    for (int i = 0; i <= Keys; ++i) {
        float t = static_cast<float>(i) / Keys;
        // The square makes the shake die quickly at first: half strength would be linear at t =
        // 0.5, but here only 0.25 is left. The last key is exactly 0, so the camera ends at rest.
        float envelope = (1.f - t) * (1.f - t);
        values[static_cast<size_t>(i)] =
            (engine::PerlinNoise(t * swings + 0.37f, track) - 0.5f) * 2.f * envelope;
    }
    std::vector<engine::CurveKey> keys;
    for (int i = 0; i <= Keys; ++i) {
        auto at = static_cast<size_t>(i);
        size_t before = i == 0 ? at : at - 1, after = i == Keys ? at : at + 1;
        // The slope at a key comes from its two neighbours, or from the key and its one neighbour
        // at either end. Values 0.2 and 0.3 on either side give 0.1 / (2 / 24) = 1.2. Using it
        // both into and out of the key keeps the curve free of corners.
        float slope = (values[after] - values[before]) / (static_cast<float>(after - before) / Keys);
        keys.push_back({static_cast<float>(i) / Keys, values[at], slope, slope});
    }
    return engine::Curve(std::move(keys));
}

}  // namespace

CameraShakePreset CameraShakePreset::Wobble(float duration, engine::Vec2 force, float swings,
                                            std::uint32_t seed, Space space) {
    Settings s;
    s.shakingSpace = space;
    s.shakingDuration = duration;
    s.shakingForce = {force, 0.f};
    // Seeds 64 apart give the same shake, as 1 and 65 do. Seed 1 puts x on track 3.6 and y on
    // 5.15, halfway to the x track of seed 2, so the axes don't move in step.
    float track = static_cast<float>(seed % 64u) * 3.1f + 0.5f;
    s.xCurve = WobbleCurve(swings, track);
    s.yCurve = WobbleCurve(swings, track + 1.55f);
    return CameraShakePreset(std::move(s));
}

engine::Vec3 CameraShakePreset::GetShakeVector(float progress) const {
    return {settings.xCurve.Evaluate(progress) * settings.shakingForce.x,
            settings.yCurve.Evaluate(progress) * settings.shakingForce.y,
            settings.zCurve.Evaluate(progress) * settings.shakingForce.z};
}

CameraShakePresets::CameraShakePresets() {
    Set("death",
        std::make_shared<CameraShakePreset>(CameraShakePreset::Wobble(0.35f, {0.22f, 0.22f}, 9.f, 1)));
    Set("explosion",
        std::make_shared<CameraShakePreset>(CameraShakePreset::Wobble(0.6f, {0.45f, 0.4f}, 14.f, 2)));
}

// An existing name is overwritten. A null preset can be stored, and Find then answers as for an
// unknown name.
void CameraShakePresets::Set(std::string name, std::shared_ptr<const CameraShakePreset> preset) {
    presets[std::move(name)] = std::move(preset);
}

std::shared_ptr<const CameraShakePreset> CameraShakePresets::Find(std::string_view name) const {
    auto it = presets.find(name);
    return it == presets.end() ? nullptr : it->second;
}

}  // namespace Lumiro::Effects
