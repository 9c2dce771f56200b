/*
 * Reads parallax themes from JSON by laying the given members over a copy of the built-in
 * Laboratory theme, so an entry need name just what differs. ParseParallaxThemes handles a theme's
 * own members and leaves its layers to LayerOf, which applies the same rule one level down.
 * Unsuitable values are reported through the reader with a dotted place, such as
 * "Cave.secondPlan.height". FindParallaxTheme later picks from the parsed list by name.
 */
#include "gameplay/rooms/parallax/parallax_theme.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "gameplay/rooms/themes/theme_data_reader.h"

namespace Lumiro {

namespace {

ParallaxLayer LayerOf(const ThemeDataReader& reader, const engine::Json& theme, std::string_view key,
                      const ParallaxLayer& fallback, const std::string& themePlace) {
    const engine::Json* v = engine::FindMember(theme, key);
    // A layer left out keeps the fallback whole; one that is present replaces it member by member.
    if (!v) return fallback;
    std::string place = fmt::format("{}.{}", themePlace, key);
    reader.OnlyMembers(*v, {"sprite", "bottom", "height", "tileVertically", "tint", "order"}, place);
    ParallaxLayer layer = fallback;
    layer.sprite = reader.Text(*v, "sprite", layer.sprite, place);
    layer.bottom = reader.Number(*v, "bottom", layer.bottom, place);
    layer.height = reader.Number(*v, "height", layer.height, place);
    // Checked on the merged value, after the file's height has replaced the fallback's.
    if (layer.height <= 0.f) reader.Refuse(place + ".height", "must be above 0");
    if (const engine::Json* t = engine::FindMember(*v, "tileVertically")) {
        if (!t->is_boolean()) reader.Refuse(place + ".tileVertically", "must be true or false");
        layer.tileVertically = t->get<bool>();
    }
    layer.tint = reader.ColorOf(*v, "tint", layer.tint, place);
    if (const engine::Json* o = engine::FindMember(*v, "order")) {
        // Tested before conversion because get<int>() would accept a fraction and cut it, turning
        // 2.5 into 2. A value written as 1.0 is a floating-point number in JSON terms and does not
        // pass either.
        if (!o->is_number_integer()) reader.Refuse(place + ".order", "must be a whole number");
        layer.order = o->get<int>();
    }
    return layer;
}

}  // namespace

ParallaxTheme ParallaxTheme::Laboratory() {
    ParallaxTheme t;
    t.name = "Laboratory";
    t.sky = engine::Color::Hex(0xd6eef6ff);
    // The draw orders rise from the far layer at -30 to the near one at -10.
    t.secondPlan = {"themes/laboratory/far", 0.f, 8.f, true, engine::Color::White, -30};
    t.thirdPlan = {"themes/laboratory/mid", 0.f, 8.f, false, engine::Color::White, -20};
    t.firstPlan = {"themes/laboratory/near", -0.2f, 4.f, false, engine::Color::White, -10};
    return t;
}

std::vector<ParallaxTheme> ParseParallaxThemes(const engine::Json& root, std::string_view file) {
    ThemeDataReader reader(file);
    // An empty object is accepted and gives an empty list, which makes later lookups fall back to
    // Laboratory.
    if (!root.is_object()) reader.Refuse("(top)", "must be an object of themes by name");
    std::vector<ParallaxTheme> themes;
    for (const auto& [name, value] : root.items()) {
        std::string place = name;
        reader.OnlyMembers(
            value, {"sky", "secondPlanFactor", "thirdPlanFactor", "firstPlan", "secondPlan", "thirdPlan"},
            place);
        ParallaxTheme theme = ParallaxTheme::Laboratory();
        // Replaces the name copied from Laboratory, which FindParallaxTheme would otherwise match.
        theme.name = name;
        theme.sky = reader.ColorOf(value, "sky", theme.sky, place);
        theme.secondPlanFactor = reader.Number(value, "secondPlanFactor", theme.secondPlanFactor, place);
        theme.thirdPlanFactor = reader.Number(value, "thirdPlanFactor", theme.thirdPlanFactor, place);
        // Both ends are allowed: 0 and 1 pass, 1.2 does not. The key is paired with its value so
        // that the message can name the member at fault.
        for (auto [key, factor] : {std::pair{"secondPlanFactor", theme.secondPlanFactor},
                                   std::pair{"thirdPlanFactor", theme.thirdPlanFactor}})
            if (factor < 0.f || factor > 1.f) reader.Refuse(place + "." + key, "must be between 0 and 1");
        theme.firstPlan = LayerOf(reader, value, "firstPlan", theme.firstPlan, place);
        theme.secondPlan = LayerOf(reader, value, "secondPlan", theme.secondPlan, place);
        theme.thirdPlan = LayerOf(reader, value, "thirdPlan", theme.thirdPlan, place);
        themes.push_back(std::move(theme));
    }
    return themes;
}

// Returns a copy of the first exact match. An unknown name gets the built-in Laboratory, even if
// the list holds its own theme of that name.
ParallaxTheme FindParallaxTheme(const std::vector<ParallaxTheme>& themes, std::string_view name) {
    for (const auto& t : themes)
        if (t.name == name) return t;
    return ParallaxTheme::Laboratory();
}

}  // namespace Lumiro
