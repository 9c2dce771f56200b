/*
 * Builds coloured log lines by wrapping text in a colour tag made from the colour's hex digits,
 * and turns type names into readable ones for them.
 */
#include "foundation/kit/extensions/debug_utils.h"

#include <cxxabi.h>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace DebugUtils {
namespace {

int Channel(float value) {
    float clamped = value < 0.f ? 0.f : (value > 1.f ? 1.f : value);
    // Rounds to nearest, halves away from zero: 0.5 gives 127.5, then 128, printed as 80.
    return static_cast<int>(std::lround(clamped * 255.f));
}

}  // namespace

std::string ToHtmlRgb(const engine::Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

void Log(std::string_view text, const engine::Color& color) {
    engine::Log::Info("<color=#{}>{}</color>", ToHtmlRgb(color), text);
}

void Log(std::string_view prefix, const engine::Color& color, std::string_view text) {
    engine::Log::Info("<color=#{}>{}</color>{}", ToHtmlRgb(color), prefix, text);
}

void LogFSM(std::string_view text) {
    Log("[FSM]", engine::Color{1.f, 235.f / 255.f, 4.f / 255.f, 1.f}, fmt::format(": {}", text));
}

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete. On failure the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace DebugUtils
