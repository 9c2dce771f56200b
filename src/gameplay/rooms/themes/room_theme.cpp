/*
 * Turns parsed theme data into RoomTheme values and answers simple questions about them. Loading
 * reads the parallax file first, then the themes file, because each theme takes the parallax theme
 * that shares its name. A theme starts from RoomTheme's defaults and the helpers overwrite what
 * the data gives, passing the default along as the fallback. Anything refused ends the whole load
 * with an exception, so a caller gets a full list or none.
 */
#include "gameplay/rooms/themes/room_theme.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "foundation/template/data_error.h"
#include "gameplay/rooms/themes/theme_data_reader.h"

namespace Lumiro {

namespace {

// Starts from the default palette, so a theme without "palette" keeps every default colour and one
// that names only "sky" changes only that.
ThemePalette PaletteOf(const ThemeDataReader& reader, const engine::Json& theme,
                       const std::string& themePlace) {
    ThemePalette p;
    const engine::Json* v = engine::FindMember(theme, "palette");
    if (!v) return p;
    std::string place = themePlace + ".palette";
    reader.OnlyMembers(*v,
                       {"sky", "wall", "wallShade", "floor", "outline", "litEdge", "trim", "rock",
                        "rockShade", "accent", "glow", "dust"},
                       place);
    // Pairs a JSON key with the palette field it fills, so one loop reads them all. A new colour
    // needs its key both here and in the allowed list above, or it is refused as unknown.
    struct Entry {
        const char* key;
        engine::Color ThemePalette::*field;
    };
    for (Entry e : {Entry{"sky", &ThemePalette::sky}, Entry{"wall", &ThemePalette::wall},
                    Entry{"wallShade", &ThemePalette::wallShade}, Entry{"floor", &ThemePalette::floor},
                    Entry{"outline", &ThemePalette::outline}, Entry{"litEdge", &ThemePalette::litEdge},
                    Entry{"trim", &ThemePalette::trim}, Entry{"rock", &ThemePalette::rock},
                    Entry{"rockShade", &ThemePalette::rockShade}, Entry{"accent", &ThemePalette::accent},
                    Entry{"glow", &ThemePalette::glow}, Entry{"dust", &ThemePalette::dust}})
        p.*e.field = reader.ColorOf(*v, e.key, p.*e.field, place);
    return p;
}

float Size(const ThemeDataReader& reader, const engine::Json& theme, std::string_view key, float fallback,
           const std::string& place) {
    float value = reader.Number(theme, key, fallback, place);
    if (value <= 0.f) reader.Refuse(fmt::format("{}.{}", place, key), "must be above 0");
    return value;
}

std::vector<ThemeProp> PropsOf(const ThemeDataReader& reader, const engine::Json& theme,
                               const std::string& themePlace) {
    std::vector<ThemeProp> props;
    const engine::Json* list = engine::FindMember(theme, "props");
    if (!list) return props;
    std::string place = themePlace + ".props";
    if (!list->is_array()) reader.Refuse(place, "must be a list of props");
    // The index goes into the place, so an error in the second prop of theme "Cave" is reported at
    // "Cave.props[1]".
    for (size_t i = 0; i < list->size(); ++i) {
        std::string at = fmt::format("{}[{}]", place, i);
        const engine::Json& item = (*list)[i];
        reader.OnlyMembers(item, {"sprite", "place"}, at);
        ThemeProp prop;
        prop.sprite = reader.Text(item, "sprite", "", at);
        if (prop.sprite.empty()) reader.Refuse(at + ".sprite", "missing; a prop needs its picture");
        const engine::Json* where = engine::FindMember(item, "place");
        // A missing or non-string "place" becomes empty text, matches no branch below and is
        // refused like a misspelt one.
        std::string text = where && where->is_string() ? where->get<std::string>() : "";
        if (text == "floor")
            prop.place = PropPlace::Floor;
        else if (text == "wall")
            prop.place = PropPlace::Wall;
        else if (text == "ceiling")
            prop.place = PropPlace::Ceiling;
        else
            reader.Refuse(at + ".place", "must be one of floor, wall, ceiling");
        props.push_back(std::move(prop));
    }
    return props;
}

// Reads the bytes as they are, in binary mode; an empty file gives an empty string, not an error
// here.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Corvel::DataError(fmt::format("{}: cannot be read; the game's data folder is incomplete",
                                            path.filename().string()));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

engine::Json ParseFile(const std::filesystem::path& path) {
    engine::JsonError error;
    auto json = engine::ParseJson(ReadFile(path), &error);
    if (!json) throw Corvel::DataError(fmt::format("{}: {}", path.filename().string(), error.Describe()));
    return std::move(*json);
}

}  // namespace

// Settings not assigned here, such as any the theme has no value for, keep the view's own
// defaults.
Room::RoomWallView::Settings RoomTheme::WallLook() const {
    Room::RoomWallView::Settings s;
    s.wallColor = palette.wall;
    s.floorColor = palette.floor;
    s.outlineColor = palette.outline;
    s.litEdgeColor = palette.litEdge;
    s.wallTexture = wallTexture;
    s.floorTexture = floorTexture;
    s.textureSize = textureSize;
    s.trimTexture = trimTexture;
    s.trimSize = trimSize;
    return s;
}

// The pointers lead into this theme's own props, so they hold only while the theme lives and its
// list is unchanged.
std::vector<const ThemeProp*> RoomTheme::PropsAt(PropPlace place) const {
    std::vector<const ThemeProp*> out;
    for (const ThemeProp& p : props)
        if (p.place == place) out.push_back(&p);
    return out;
}

std::vector<RoomTheme> ParseRoomThemes(const engine::Json& root, const std::vector<ParallaxTheme>& parallax,
                                       std::string_view file) {
    ThemeDataReader reader(file);
    if (!root.is_object()) reader.Refuse("(top)", "must be an object of themes by name");
    std::vector<RoomTheme> themes;
    for (const auto& [name, value] : root.items()) {
        const std::string& place = name;
        // Checked before any member is read, so a misspelt key is reported instead of quietly
        // leaving a default in place.
        reader.OnlyMembers(
            value,
            {"palette", "wall", "floor", "trim", "rock", "textureSize", "rockSize", "trimSize", "props"},
            place);
        RoomTheme theme;
        theme.name = name;
        theme.palette = PaletteOf(reader, value, place);
        theme.wallTexture = reader.Text(value, "wall", "", place);
        // The wall picture is the fallback for the floor, so it has to be read first.
        theme.floorTexture = reader.Text(value, "floor", theme.wallTexture, place);
        theme.trimTexture = reader.Text(value, "trim", "", place);
        theme.rockTexture = reader.Text(value, "rock", "", place);
        theme.textureSize = Size(reader, value, "textureSize", theme.textureSize, place);
        theme.rockSize = Size(reader, value, "rockSize", theme.rockSize, place);
        if (const engine::Json* trim = engine::FindMember(value, "trimSize")) {
            // The array and its length are tested before the elements are indexed; [2, 0.36]
            // passes, [2] and [2, "a"] stop here.
            if (!trim->is_array() || trim->size() != 2 || !(*trim)[0].is_number() || !(*trim)[1].is_number())
                reader.Refuse(place + ".trimSize", "must be [length, depth] in units");
            theme.trimSize = {(*trim)[0].get<float>(), (*trim)[1].get<float>()};
            if (theme.trimSize.x <= 0.f || theme.trimSize.y <= 0.f)
                reader.Refuse(place + ".trimSize", "must be above 0 both ways");
        }
        theme.props = PropsOf(reader, value, place);
        theme.parallax = FindParallaxTheme(parallax, name);
        themes.push_back(std::move(theme));
    }
    return themes;
}

std::vector<RoomTheme> LoadRoomThemes(const std::filesystem::path& dataFolder) {
    auto parallax = ParseParallaxThemes(ParseFile(dataFolder / "parallax.json"), "parallax.json");
    return ParseRoomThemes(ParseFile(dataFolder / "themes.json"), parallax, "themes.json");
}

// Returns a copy, which lets the last case hand back a temporary default theme when the list is
// empty.
RoomTheme FindRoomTheme(const std::vector<RoomTheme>& themes, std::string_view name) {
    for (const RoomTheme& t : themes)
        if (t.name == name) return t;
    if (!themes.empty()) return themes.front();
    return RoomTheme{};
}

}  // namespace Lumiro
