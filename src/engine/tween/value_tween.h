#pragma once

#include <concepts>
#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

/// The kinds of value a tween can move. Eased values are not clamped: Back and Elastic overshoot.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4> || std::same_as<T, Color>;

namespace detail {

template <class T>
T Mix(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <>
inline Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

template <class T>
T Add(const T& a, const T& b) {
    return a + b;
}
template <>
inline Color Add(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

/// A tween of one value, read through `getter` when it begins (unless `from` is fixed) and written
/// through `setter` on every update.
template <TweenValue T>
class ValueTween final : public TweenState {
public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T from{};
    T to{};
    bool fixedFrom = false;

protected:
    void Begin() override {
        if (!fixedFrom && getter) Guarded([&] { from = getter(); }, "reading the start value of a tween");
        if (relative) to = Add(from, to);
    }
    void Seek(double, double t) override {
        float progress = duration > 0.0 ? static_cast<float>(t / duration) : 1.f;
        T value = Mix(from, to, Eased(progress));
        if (setter) Guarded([&] { setter(value); }, "writing the value of a tween");
    }
    void Release() override {
        TweenState::Release();
        getter = {};
        setter = {};
    }
};

}  // namespace detail
}  // namespace engine
