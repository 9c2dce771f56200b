#include "gameplay/rooms/parallax/parallax_theme.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cstdint>
#include <initializer_list>

#include "foundation/template/data_error.h"

namespace Lumiro {

namespace {

[[noreturn]] void Refuse(std::string_view file, std::string_view place, std::string_view reason) {
    throw Corvel::DataError(fmt::format("{}: {}: {}", file, place, reason));
}

void OnlyMembers(const engine::Json& object, std::initializer_list<std::string_view> allowed,
                 std::string_view file, const std::string& place) {
    if (!object.is_object())
        Refuse(file, place, fmt::format("must be an object, not {}", engine::JsonTypeName(object)));
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view a : allowed) known = known || key == a;
        if (!known) Refuse(file, place + "." + key, "unknown member");
    }
}

float Number(const engine::Json& object, std::string_view key, float fallback, std::string_view file,
             const std::string& place) {
    const engine::Json* v = engine::FindMember(object, key);
    if (!v) return fallback;
    if (!v->is_number()) Refuse(file, fmt::format("{}.{}", place, key), "must be a number");
    return v->get<float>();
}

engine::Color ColorOf(const engine::Json& object, std::string_view key, engine::Color fallback,
                      std::string_view file, const std::string& place) {
    const engine::Json* v = engine::FindMember(object, key);
    if (!v) return fallback;
    std::string where = fmt::format("{}.{}", place, key);
    if (!v->is_string()) Refuse(file, where, "must be a colour text such as \"#cfe9f5\"");
    std::string text = v->get<std::string>();
    if (text.size() != 7 && text.size() != 9) Refuse(file, where, "must be \"#rrggbb\" or \"#rrggbbaa\"");
    if (text[0] != '#') Refuse(file, where, "must start with '#'");
    std::uint32_t value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) Refuse(file, where, "holds a character that is no hexadecimal digit");
        value = value * 16u + static_cast<std::uint32_t>(digit);
    }
    if (text.size() == 7) value = value * 256u + 255u;
    return engine::Color::Hex(value);
}

ParallaxLayer LayerOf(const engine::Json& theme, std::string_view key, const ParallaxLayer& fallback,
                      std::string_view file, const std::string& themePlace) {
    const engine::Json* v = engine::FindMember(theme, key);
    if (!v) return fallback;
    std::string place = fmt::format("{}.{}", themePlace, key);
    OnlyMembers(*v, {"sprite", "bottom", "height", "tileVertically", "tint", "order"}, file, place);
    ParallaxLayer layer = fallback;
    if (const engine::Json* s = engine::FindMember(*v, "sprite")) {
        if (!s->is_string() || s->get<std::string>().empty())
            Refuse(file, place + ".sprite", "must be an art name");
        layer.sprite = s->get<std::string>();
    }
    layer.bottom = Number(*v, "bottom", layer.bottom, file, place);
    layer.height = Number(*v, "height", layer.height, file, place);
    if (layer.height <= 0.f) Refuse(file, place + ".height", "must be above 0");
    if (const engine::Json* t = engine::FindMember(*v, "tileVertically")) {
        if (!t->is_boolean()) Refuse(file, place + ".tileVertically", "must be true or false");
        layer.tileVertically = t->get<bool>();
    }
    layer.tint = ColorOf(*v, "tint", layer.tint, file, place);
    if (const engine::Json* o = engine::FindMember(*v, "order")) {
        if (!o->is_number_integer()) Refuse(file, place + ".order", "must be a whole number");
        layer.order = o->get<int>();
    }
    return layer;
}

}  // namespace

ParallaxTheme ParallaxTheme::Laboratory() {
    ParallaxTheme t;
    t.name = "Laboratory";
    t.sky = engine::Color::Hex(0xd6eef6ff);
    t.secondPlan = {"backdrops/laboratory_far", 0.f, 8.f, true, engine::Color::White, -30};
    t.thirdPlan = {"backdrops/laboratory_middle", 0.f, 8.f, false, engine::Color::White, -20};
    t.firstPlan = {"backdrops/laboratory_near", -0.2f, 4.f, false, engine::Color::White, -10};
    return t;
}

std::vector<ParallaxTheme> ParseParallaxThemes(const engine::Json& root, std::string_view file) {
    if (!root.is_object()) Refuse(file, "(top)", "must be an object of themes by name");
    std::vector<ParallaxTheme> themes;
    for (const auto& [name, value] : root.items()) {
        std::string place = name;
        OnlyMembers(value,
                    {"sky", "secondPlanFactor", "thirdPlanFactor", "firstPlan", "secondPlan", "thirdPlan"},
                    file, place);
        ParallaxTheme theme = ParallaxTheme::Laboratory();
        theme.name = name;
        theme.sky = ColorOf(value, "sky", theme.sky, file, place);
        theme.secondPlanFactor = Number(value, "secondPlanFactor", theme.secondPlanFactor, file, place);
        theme.thirdPlanFactor = Number(value, "thirdPlanFactor", theme.thirdPlanFactor, file, place);
        for (auto [key, factor] : {std::pair{"secondPlanFactor", theme.secondPlanFactor},
                                   std::pair{"thirdPlanFactor", theme.thirdPlanFactor}})
            if (factor < 0.f || factor > 1.f) Refuse(file, place + "." + key, "must be between 0 and 1");
        theme.firstPlan = LayerOf(value, "firstPlan", theme.firstPlan, file, place);
        theme.secondPlan = LayerOf(value, "secondPlan", theme.secondPlan, file, place);
        theme.thirdPlan = LayerOf(value, "thirdPlan", theme.thirdPlan, file, place);
        themes.push_back(std::move(theme));
    }
    return themes;
}

ParallaxTheme FindParallaxTheme(const std::vector<ParallaxTheme>& themes, std::string_view name) {
    for (const auto& t : themes)
        if (t.name == name) return t;
    return ParallaxTheme::Laboratory();
}

}  // namespace Lumiro
