#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/math.h"

/// Coloured information lines in the engine log. The tags are the log's rich text: a terminal shows
/// the colour, the log file keeps it.
namespace DebugUtils {

/// "RRGGBB": each channel clamped to [0, 1], scaled to 0..255 and rounded, upper-case; no alpha.
[[nodiscard]] std::string ToHtmlRgb(const engine::Color& color);

/// "Brindle::ObjectPoolService": the readable name with its namespaces.
[[nodiscard]] std::string FullTypeName(const std::type_info& type);

/// "<color=#RRGGBB>text</color>".
void Log(std::string_view text, const engine::Color& color);
/// "<color=#RRGGBB>prefix</color>text".
void Log(std::string_view prefix, const engine::Color& color, std::string_view text);
/// The yellow (FFEB04) prefix "[FSM]", then ": " and the text.
void LogFSM(std::string_view text);
/// LogFSM with the full class name (namespaces included) of `object` right before the text.
template <class T>
void LogFSM(const T& object, std::string_view text) {
    LogFSM(FullTypeName(typeid(object)) + std::string(text));
}

}  // namespace DebugUtils
