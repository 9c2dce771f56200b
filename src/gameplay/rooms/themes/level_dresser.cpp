#include "gameplay/rooms/themes/level_dresser.h"

#include "engine/inject/container.h"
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
    DressLevel(GetObject(), library->Find(settings.theme), settings.dressing);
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
