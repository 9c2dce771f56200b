#include "gameplay/objects/common/sound_bank.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

namespace Lumiro::Objects {

namespace {

constexpr int SampleRate = 22050;

/// A sound in a few numbers.
struct Recipe {
    std::string_view name;
    float seconds;         ///< Length.
    float startHz;         ///< Pitch at the start...
    float endHz;           ///< ...sweeping (exponentially) to this at the end.
    float noise;           ///< 0 a pure tone, 1 pure noise.
    float attack;          ///< Seconds to full volume.
    float volume;          ///< Peak, 0 to 1.
    bool square = false;   ///< A square wave instead of a sine (brighter, for machines).
    float wobbleHz = 0.f;  ///< Tremolo rate (hums and fuses).
};

constexpr Recipe Recipes[] = {
    {"bounce", 0.25f, 220.f, 660.f, 0.f, 0.005f, 0.6f},
    {"spring", 0.35f, 160.f, 900.f, 0.05f, 0.005f, 0.6f, false, 18.f},
    {"trap", 0.18f, 900.f, 120.f, 0.5f, 0.002f, 0.8f, true},
    {"lava", 0.4f, 140.f, 60.f, 0.7f, 0.01f, 0.5f},
    {"coin", 0.22f, 1320.f, 1980.f, 0.f, 0.002f, 0.45f, true},
    {"compress", 0.15f, 180.f, 90.f, 0.3f, 0.005f, 0.5f},
    {"shake", 0.5f, 90.f, 70.f, 0.8f, 0.02f, 0.4f, false, 22.f},
    {"crumble", 0.45f, 200.f, 50.f, 0.9f, 0.005f, 0.6f},
    {"retract", 0.3f, 300.f, 500.f, 0.2f, 0.02f, 0.35f, true},
    {"conveyor", 1.0f, 70.f, 70.f, 0.3f, 0.05f, 0.25f, true, 8.f},
    {"barrier", 1.0f, 110.f, 115.f, 0.15f, 0.05f, 0.4f, true, 30.f},
    {"spike", 0.16f, 700.f, 1400.f, 0.4f, 0.002f, 0.6f, true},
    {"shoot", 0.2f, 900.f, 200.f, 0.35f, 0.002f, 0.55f, true},
    {"launch", 0.35f, 120.f, 480.f, 0.5f, 0.01f, 0.5f},
    {"bomb", 0.7f, 90.f, 30.f, 0.95f, 0.002f, 0.9f},
    {"cloud", 0.6f, 200.f, 140.f, 0.85f, 0.08f, 0.35f},
    {"fuse", 1.0f, 2000.f, 2200.f, 0.9f, 0.01f, 0.3f, false, 14.f},
    {"explosion", 0.9f, 70.f, 25.f, 0.95f, 0.002f, 1.f},
    {"rock", 0.5f, 120.f, 40.f, 0.8f, 0.003f, 0.8f},
    {"press", 0.3f, 260.f, 80.f, 0.2f, 0.01f, 0.55f},
    {"thud", 0.2f, 90.f, 45.f, 0.6f, 0.002f, 0.7f},
};

const Recipe* Find(std::string_view name) {
    for (const Recipe& r : Recipes)
        if (r.name == name) return &r;
    return nullptr;
}

std::vector<float> Synthesize(const Recipe& r) {
    const int count = static_cast<int>(r.seconds * SampleRate);
    std::vector<float> samples(static_cast<size_t>(count));
    // A fixed-seed generator, so a sound is the same on every run.
    std::uint32_t state = 0x9e3779b9u;
    double phase = 0.0;
    const double ratio = r.endHz / r.startHz;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double u = static_cast<double>(i) / count;
        const double hz = r.startHz * std::pow(ratio, u);
        phase += 2.0 * 3.14159265358979 * hz / SampleRate;
        double tone = std::sin(phase);
        if (r.square) tone = tone >= 0.0 ? 0.6 : -0.6;
        state = state * 1664525u + 1013904223u;
        const double noise = static_cast<double>(state >> 8) / double(1 << 24) * 2.0 - 1.0;
        double value = tone * (1.0 - r.noise) + noise * r.noise;
        double envelope = t < r.attack ? t / r.attack : std::pow(1.0 - u, 1.6);
        if (r.wobbleHz > 0.f) envelope *= 0.75 + 0.25 * std::sin(2.0 * 3.14159265358979 * r.wobbleHz * t);
        samples[static_cast<size_t>(i)] = static_cast<float>(value * envelope * r.volume);
    }
    return samples;
}

}  // namespace

std::shared_ptr<engine::AudioClip> SoundBank::Get(engine::Audio& audio, std::string_view name) {
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    static constexpr Recipe Click{"click", 0.03f, 1000.f, 800.f, 0.5f, 0.001f, 0.3f};
    const Recipe* recipe = Find(name);
    std::vector<float> samples = Synthesize(recipe ? *recipe : Click);
    auto clip = audio.CreateClip("objects/" + std::string(name), samples, 1, SampleRate);
    clips.emplace(std::string(name), clip);
    return clip;
}

float SoundBank::Length(std::string_view name) {
    const Recipe* recipe = Find(name);
    return recipe ? recipe->seconds : 0.03f;
}

}  // namespace Lumiro::Objects
