#include "menus/kit/ui_sound.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/audio/audio.h"
#include "engine/host/engine.h"
#include "engine/storage/folders.h"

namespace Lumiro::UI::Kit {

void PlayUiSound(engine::Engine& engine, std::string_view name) {
    const std::filesystem::path& assets = engine.GetFolders().Assets();
    std::string base = "audio/ui/" + std::string(name);
    for (const char* extension : {".ogg", ".wav"}) {
        std::error_code error;
        if (!std::filesystem::exists(assets / (base + extension), error)) continue;
        engine::Audio& audio = engine.GetAudio();
        if (auto clip = audio.LoadClip(base + extension)) audio.PlayOneShot(clip, 1.f, "Sounds");
        return;
    }
}

}  // namespace Lumiro::UI::Kit
