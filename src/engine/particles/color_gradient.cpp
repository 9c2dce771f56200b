/*
 * Keeps colour keys sorted as they are added, so that Evaluate can find the pair around a time by
 * binary search and blend them.
 */
#include "engine/particles/color_gradient.h"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(std::initializer_list<Key> list) {
    for (const auto& k : list) AddKey(k.time, k.color);
}

ColorGradient ColorGradient::Between(const Color& from, const Color& to) {
    return ColorGradient{{0.f, from}, {1.f, to}};
}

ColorGradient ColorGradient::FadeOut(const Color& color) {
    return Between(color, color.WithAlpha(0.f));
}

void ColorGradient::AddKey(float time, const Color& color) {
    auto at =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // A key with an equal time goes after the earlier ones, which makes a sharp colour change.
    keys.insert(at, {time, color});
}

Color ColorGradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White;
    if (time <= keys.front().time) return keys.front().color;
    if (time >= keys.back().time) return keys.back().color;
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    // The early returns leave a.time <= time < b.time, so the divisor is positive: keys at 0.2 and
    // 0.6 read at 0.3 blend by 0.25.
    return Lerp(a.color, b.color, (time - a.time) / (b.time - a.time));
}

}  // namespace engine
