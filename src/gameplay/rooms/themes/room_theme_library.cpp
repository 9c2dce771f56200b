/*
 * Looks a theme up by exact name, returning a reference into the library, not a copy.
 */
#include "gameplay/rooms/themes/room_theme_library.h"

namespace Lumiro {

const RoomTheme& RoomThemeLibrary::Find(std::string_view name) const {
    for (const RoomTheme& t : themes)
        if (t.name == name) return t;
    return themes.empty() ? fallback : themes.front();
}

}  // namespace Lumiro
