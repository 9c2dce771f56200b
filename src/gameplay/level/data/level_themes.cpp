/*
 * Converts themes to and from their names, looks up a theme's presentation in a table of pairs,
 * and gives a level's sprites the theme's sprite set. The lookups scan the table in order and
 * differ in which duplicate wins.
 */
#include "gameplay/level/data/level_themes.h"

#include <array>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace Lumiro {

namespace {
// The position is the enumeration value, as both conversions below cast between the two: "Shaft"
// is at 2 because LevelThemes::Shaft is 2. A new theme must be added in the same place in both.
constexpr std::array<const char*, 6> ThemeNames = {"Laboratory", "City",   "Shaft",
                                                   "Factory",    "Prison", "Ruins"};
}

const char* LevelThemeEnumName(LevelThemes theme) {
    // A negative value becomes a very large size_t, so the one comparison catches both ends and
    // gives "Unknown".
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
    // There is no early exit, so a later pair replaces an earlier one, even with an empty name,
    // which then falls back to the enumeration name.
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

void LevelThemeManager::ApplyThemeLibraries(engine::Object* own) const {
    if (!own) return;
    std::optional<std::string> library = GetLibraryForTheme(levelTheme);
    // A theme with no pair and a pair with an empty set name are treated alike: a warning, and no
    // sprite is touched.
    if (!library || library->empty()) {
        engine::Log::Warning("Library not found for theme: {}", LevelThemeEnumName(levelTheme));
        return;
    }
    ApplyLibraryToSpritesInHierarchy(*own, *library);
}

void LevelThemeManager::ApplyLibraryToSpritesInHierarchy(engine::Object& parent, std::string_view library) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::Object& child = parent.Child(i);
        // Sprites without a sprite set are left alone, but their children are still visited.
        if (auto* sprite = child.Get<engine::SpriteRenderer>(); sprite && !sprite->SpriteSet().empty())
            sprite->SetSpriteSet(library);
        ApplyLibraryToSpritesInHierarchy(child, library);
    }
}

}  // namespace Lumiro
