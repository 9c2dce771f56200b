#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

/// A shape the toolkit draws itself, so that controls look finished before any art is made: white
/// fills with the art's dark outline, to be tinted by the graphic's colour. Texels are half a canvas
/// unit (sharp up to 4K).
struct BuiltinArt {
    Image image;
    Vec4 border{0.f};  ///< Nine-slice borders in texels (left, bottom, right, top).
};

/// "ui/builtin/rounded" (a rounded panel with a lit top and shaded bottom), "rounded_flat" (no outline),
/// "round" (a circle), "pill" (a track), "check" (a tick), "arrow_down" (a drop-down's arrow),
/// "shadow" (a soft drop shadow to put under panels); none for other names.
std::optional<BuiltinArt> MakeBuiltinArt(std::string_view name);

}  // namespace engine
