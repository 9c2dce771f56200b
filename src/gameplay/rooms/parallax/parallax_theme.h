#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace Lumiro {

/// One background layer of a theme: a picture repeated sideways along a room (and upwards, for a wall
/// that fills the room), drawn in the renderer's "Background" sorting layer.
struct ParallaxLayer {
    std::string sprite;           ///< Art name, e.g. "themes/laboratory/far".
    float bottom = 0.f;           ///< Units from the room's floor to the layer's bottom edge.
    float height = 8.f;           ///< Units: the picture's height (one row of it, unless tiled upwards).
    bool tileVertically = false;  ///< Repeat upwards over the room's height.
    engine::Color tint = engine::Color::White;
    int order = 0;  ///< Order in the sorting layer: the far layer lowest.
};

/// A theme's three background layers, which fade with depth: the first plan (nearest, fixed to the
/// room), the third plan (middle) and the second plan (farthest), with the share of the camera's travel
/// that the two moving plans follow, and the colour behind them all.
struct ParallaxTheme {
    std::string name;
    engine::Color sky = engine::Color::Hex(0xcfe9f5ff);
    float secondPlanFactor = 0.8f;
    float thirdPlanFactor = 0.5f;
    ParallaxLayer firstPlan, secondPlan, thirdPlan;

    /// The first theme's look, used when no data names the theme.
    [[nodiscard]] static ParallaxTheme Laboratory();
};

/// Reads the themes of a data file: an object of themes by name, each with "sky" ("#rrggbb" or
/// "#rrggbbaa"), "secondPlanFactor", "thirdPlanFactor" and the layers "firstPlan", "secondPlan",
/// "thirdPlan" (each "sprite", "bottom", "height", "tileVertically", "tint", "order"). Unknown members, wrong
/// types and factors outside 0 to 1 are refused with Corvel::DataError naming `file` and the place.
[[nodiscard]] std::vector<ParallaxTheme> ParseParallaxThemes(const engine::Json& root, std::string_view file);

/// The theme of that name, else the laboratory's.
[[nodiscard]] ParallaxTheme FindParallaxTheme(const std::vector<ParallaxTheme>& themes,
                                              std::string_view name);

}  // namespace Lumiro
