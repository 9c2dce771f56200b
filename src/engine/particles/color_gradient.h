#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Colours over a span of 0 to 1 (a particle's life): straight lines between keys sorted by time, the
/// first key's colour before it and the last one's after. No keys reads white.
class ColorGradient {
public:
    struct Key {
        float time = 0.f;
        Color color;
    };

    ColorGradient() = default;
    ColorGradient(std::initializer_list<Key> keys);

    /// From one colour at 0 to another at 1.
    static ColorGradient Between(const Color& from, const Color& to);
    /// One colour fading to transparent (alpha 0) at the end.
    static ColorGradient FadeOut(const Color& color = Color::White);

    void AddKey(float time, const Color& color);
    [[nodiscard]] Color Evaluate(float time) const;
    [[nodiscard]] bool Empty() const { return keys.empty(); }
    [[nodiscard]] const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace engine
