#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace Lumiro {

/// The look of a level: its colours, props and backgrounds.
enum class LevelThemes : std::int32_t {
    Laboratory = 0,
    City = 1,
    Shaft = 2,
    Factory = 3,
    Prison = 4,
    Ruins = 5
};

/// "Laboratory" for LevelThemes::Laboratory.
[[nodiscard]] const char* LevelThemeEnumName(LevelThemes theme);
/// The theme of an enumeration name, exact case; nothing for any other text.
[[nodiscard]] std::optional<LevelThemes> ParseLevelTheme(std::string_view name);

/// One theme's presentation: the location name shown on level cards, the preview picture (a path under
/// the assets' art folder) and the sprite set that dresses the level's art.
struct ThemeLibraryPair {
    LevelThemes Theme = LevelThemes::Laboratory;
    std::string Name;
    std::string LocationPreview;  ///< Art path; empty when the theme has none.
    std::string SpriteLibrary;    ///< Sprite-set name; empty when the theme has none.
};

/// A level's theme and the table of theme presentations (shared by every level of a pack). Read by the
/// menus for level cards, also for levels never built.
class LevelThemeManager {
public:
    LevelThemeManager() = default;
    LevelThemeManager(LevelThemes levelTheme, std::vector<ThemeLibraryPair> themeLibraryPairs)
        : levelTheme(levelTheme), themeLibraryPairs(std::move(themeLibraryPairs)) {}

    [[nodiscard]] LevelThemes LevelTheme() const { return levelTheme; }
    [[nodiscard]] const std::vector<ThemeLibraryPair>& ThemeLibraryPairs() const { return themeLibraryPairs; }

    /// The name of the last pair of that theme; the enumeration name when none matches or its name is empty.
    [[nodiscard]] std::string GetNameForTheme(LevelThemes theme) const;
    /// The preview of the first pair of that theme; nothing when none matches.
    [[nodiscard]] std::optional<std::string> GetPreviewForTheme(LevelThemes theme) const;
    /// The sprite set of the first pair of that theme; nothing when none matches.
    [[nodiscard]] std::optional<std::string> GetLibraryForTheme(LevelThemes theme) const;

    /// Authoring: gives the sprites below `own` that draw from a sprite set the set of the level's theme
    /// (ApplyLibraryToSpritesInHierarchy); warns "Library not found for theme: " and the theme's name when
    /// the theme has none. Nothing when `own` is null.
    void ApplyThemeLibraries(engine::Object* own) const;
    /// Every descendant of `parent`, depth first, whose sprite draws from a sprite set draws from
    /// `library` instead; `parent` itself is left as it is.
    static void ApplyLibraryToSpritesInHierarchy(engine::Object& parent, std::string_view library);

    [[nodiscard]] std::string LevelThemeName() const { return GetNameForTheme(levelTheme); }
    [[nodiscard]] std::optional<std::string> LevelThemePreview() const {
        return GetPreviewForTheme(levelTheme);
    }

private:
    LevelThemes levelTheme = LevelThemes::Laboratory;
    std::vector<ThemeLibraryPair> themeLibraryPairs;
};

}  // namespace Lumiro
