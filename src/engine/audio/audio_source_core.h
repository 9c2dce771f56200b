#pragma once

// The state behind an AudioSource, shared with Audio. Internal to engine/audio.

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"

namespace engine::audio_detail {

struct SourceCore {
    struct OneShot {
        std::unique_ptr<Voice> voice;
        float scale = 1.f;
    };
    struct Fade {
        float from = 0.f;
        float to = 0.f;
        float duration = 0.f;
        float elapsed = 0.f;
        bool stopAtEnd = false;
    };

    Audio* audio = nullptr;  // Null once the Audio has ended.
    AudioSource::Settings settings;
    MixerGroupId group = MasterGroup;
    glm::vec2 position{0.f, 0.f};
    std::shared_ptr<AudioClip> clip;
    std::unique_ptr<Voice> main;
    std::vector<OneShot> oneShots;
    std::optional<Fade> fade;
    double startTime = 0.0;
    bool paused = false;

    [[nodiscard]] bool Held() const;
    [[nodiscard]] float Gain() const;
    [[nodiscard]] float Pan() const;
    void Apply(Voice& voice, float scale) const;
    void ApplyAll();
    void Start(Voice& voice) const;
    void PauseVoices();
    void ResumeVoices();
    void StepFade(float seconds);
    /// Lets go of voices that have ended.
    void Reap();
    void DropVoices();
};

}  // namespace engine::audio_detail
