#pragma once

#include <concepts>
#include <functional>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Object;
class Engine;

// Tweens of an object's transform. Each runs on the object's engine, has the object as its target (so
// Tweener::KillTarget(&object) ends it) and ends quietly with the object. The start value is read when
// the tween begins (after its delay). Add SetOwner(*this) to end it with the component that starts it.

/// World position; z is kept by the Vec2 form.
Tween MoveTo(Object& object, Vec2 position, float seconds);
Tween MoveTo(Object& object, Vec3 position, float seconds);
Tween LocalMoveTo(Object& object, Vec2 position, float seconds);
Tween LocalMoveTo(Object& object, Vec3 position, float seconds);
Tween LocalMoveXTo(Object& object, float x, float seconds);
Tween LocalMoveYTo(Object& object, float y, float seconds);
/// Local scale; a negative value mirrors.
Tween ScaleTo(Object& object, Vec2 scale, float seconds);
Tween ScaleTo(Object& object, float scale, float seconds);
Tween ScaleXTo(Object& object, float x, float seconds);
Tween ScaleYTo(Object& object, float y, float seconds);
/// Local rotation in degrees, counter-clockwise; 0 to 720 turns twice.
Tween RotateTo(Object& object, float degrees, float seconds);

namespace detail {
Tween AlphaTween(Engine& engine, const void* target, LifeWatch life, std::function<float()> get,
                 std::function<void(float)> set, float alpha, float seconds);
}

/// Fades anything with `float Alpha() const` and `SetAlpha(float)` that lives on an engine object
/// (a sprite, a text, a group opacity): it is the target, and the tween ends quietly with it.
template <class A>
requires requires(A& a, float v) {
    { a.Alpha() } -> std::convertible_to<float>;
    a.SetAlpha(v);
    a.GetEngine();
    a.Watch();
}
Tween FadeTo(A& target, float alpha, float seconds) {
    return detail::AlphaTween(
        target.GetEngine(), &target, target.Watch(), [&target] { return target.Alpha(); },
        [&target](float v) { target.SetAlpha(v); }, alpha, seconds);
}

}  // namespace engine
