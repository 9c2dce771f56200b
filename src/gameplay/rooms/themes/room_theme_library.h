#pragma once

#include <string_view>
#include <vector>

#include "gameplay/rooms/themes/room_theme.h"

namespace Lumiro {

/// The game's themes, read once at start (LoadRoomThemes) and shared by every level; the application
/// binds it so that levels find their look.
class RoomThemeLibrary {
public:
    RoomThemeLibrary() = default;
    explicit RoomThemeLibrary(std::vector<RoomTheme> themes) : themes(std::move(themes)) {}

    /// The theme of that name; else the first; else a plain laboratory look.
    [[nodiscard]] const RoomTheme& Find(std::string_view name) const;
    [[nodiscard]] const std::vector<RoomTheme>& Themes() const { return themes; }

private:
    std::vector<RoomTheme> themes;
    RoomTheme fallback;
};

}  // namespace Lumiro
