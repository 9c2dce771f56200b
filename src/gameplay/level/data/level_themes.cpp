#include "gameplay/level/data/level_themes.h"

#include <array>

namespace Lumiro {

namespace {
constexpr std::array<const char*, 6> ThemeNames = {"Laboratory", "City",   "Shaft",
                                                   "Factory",    "Prison", "Ruins"};
}

const char* LevelThemeEnumName(LevelThemes theme) {
    auto index = static_cast<size_t>(theme);
    return index < ThemeNames.size() ? ThemeNames[index] : "Unknown";
}

std::optional<LevelThemes> ParseLevelTheme(std::string_view name) {
    for (size_t i = 0; i < ThemeNames.size(); ++i)
        if (name == ThemeNames[i]) return static_cast<LevelThemes>(i);
    return std::nullopt;
}

std::string LevelThemeManager::GetNameForTheme(LevelThemes theme) const {
    std::string result;
    for (const auto& pair : themeLibraryPairs)
        if (pair.Theme == theme) result = pair.Name;
    return result.empty() ? LevelThemeEnumName(theme) : result;
}

std::optional<std::string> LevelThemeManager::GetPreviewForTheme(LevelThemes theme) const {
    for (const auto& pair : themeLibraryPairs)
        if (pair.Theme == theme) return pair.LocationPreview;
    return std::nullopt;
}

std::optional<std::string> LevelThemeManager::GetLibraryForTheme(LevelThemes theme) const {
    for (const auto& pair : themeLibraryPairs)
        if (pair.Theme == theme) return pair.SpriteLibrary;
    return std::nullopt;
}

}  // namespace Lumiro
