#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace Brindle::Vector3Extensions {

/// The vector with each given component replaced.
[[nodiscard]] inline engine::Vec3 With(engine::Vec3 v, std::optional<float> x = {},
                                       std::optional<float> y = {}, std::optional<float> z = {}) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}
[[nodiscard]] inline engine::Vec3 Add(engine::Vec3 v, float x = 0.f, float y = 0.f, float z = 0.f) {
    return {v.x + x, v.y + y, v.z + z};
}
/// Whether the points are at most `range` apart (compared squared).
[[nodiscard]] inline bool InRangeOf(engine::Vec3 current, engine::Vec3 target, float range) {
    engine::Vec3 d = current - target;
    return d.x * d.x + d.y * d.y + d.z * d.z <= range * range;
}
/// Component-wise division; a zero divisor leaves that component as it was.
[[nodiscard]] inline engine::Vec3 ComponentDivide(engine::Vec3 first, engine::Vec3 second) {
    return {second.x != 0.f ? first.x / second.x : first.x, second.y != 0.f ? first.y / second.y : first.y,
            second.z != 0.f ? first.z / second.z : first.z};
}
/// Reads "(1.5, -2, 3)": outer parentheses stripped, three comma-separated numbers with a decimal
/// point. Throws std::invalid_argument, naming the text, for fewer pieces or a piece that is no number.
[[nodiscard]] engine::Vec3 FromString(std::string_view input);

}  // namespace Brindle::Vector3Extensions
