/*
 * Plays an interface sound from the first matching file on disk.
 */
#include "menus/kit/ui_sound.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/audio/audio.h"
#include "engine/host/engine.h"

namespace Lumiro::UI::Kit {

void PlayUiSound(engine::Engine& engine, std::string_view name) {
    engine::Audio& audio = engine.GetAudio();
    // Clip names are relative to the audio folder.
    const std::string base = "ui/" + std::string(name);
    for (const char* extension : {".ogg", ".wav"}) {
        std::error_code error;
        // The error code makes a failed lookup count as absent instead of throwing.
        if (!std::filesystem::exists(audio.AssetsRoot() / (base + extension), error)) continue;
        if (auto clip = audio.LoadClip(base + extension)) audio.PlayOneShot(clip, 1.f, "Sounds");
        // Ends the search even when loading failed: an existing .ogg keeps the .wav from being
        // tried.
        return;
    }
}

}  // namespace Lumiro::UI::Kit
