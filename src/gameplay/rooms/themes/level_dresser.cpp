#include "gameplay/rooms/themes/level_dresser.h"

#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "gameplay/rooms/camera/main_camera.h"
#include "gameplay/rooms/themes/room_theme_library.h"

namespace Lumiro {

void LevelDresser::Inject(engine::Resolver& resolver) {
    library = resolver.TryGet<RoomThemeLibrary>();
}

void LevelDresser::OnStart() {
    if (!dressed) Dress();
}

void LevelDresser::Dress() {
    if (!library) return;
    const RoomTheme& theme = library->Find(settings.theme);
    LevelDressingSettings dressing = settings.dressing;
    // The sky is one colour behind everything else in the rooms: the camera that shows the level
    // clears to it instead of the rooms drawing it.
    MainCamera* follow = MainCamera::TryGetInstance(GetWorld());
    if (engine::Camera* camera = follow ? follow->GetCamera() : nullptr) {
        camera->settings.clearColor = theme.palette.sky;
        dressing.drawSky = false;
    }
    DressLevel(GetObject(), theme, dressing);
    dressed = true;
}

std::uint64_t LevelDresser::SeedOf(std::string_view levelId) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (char c : levelId) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace Lumiro
