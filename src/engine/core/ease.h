#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The standard easing functions. Each maps progress t in [0, 1] to a value that starts at 0 and ends
/// at 1; Back and Elastic overshoot on the way, Bounce stays within [0, 1].
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The overshoot of the Back eases (about 10 %).
inline constexpr float BackOvershoot = 1.70158f;

/// The eased value at progress `t`; t is clamped to [0, 1], so every ease gives exactly 0 at 0 and 1 at 1.
[[nodiscard]] float Evaluate(Ease ease, float t);

/// The ease's name as data files write it ("InOutSine").
[[nodiscard]] std::string_view EaseName(Ease ease);
/// The ease named `name` (as EaseName writes it, letter case ignored); nothing for an unknown name.
[[nodiscard]] std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
