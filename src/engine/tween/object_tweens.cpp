/*
 * Builds tweens that move, scale, turn or fade something belonging to an engine object. Each
 * transform function hands a getter and a setter to one shared helper, or forwards to a function
 * that does; the helper starts the tween on the object's own engine and makes the object its
 * target. The type of the end value decides how much of the transform is animated. Fades take a
 * separate path, with the target's lifetime passed in.
 */
#include "engine/tween/object_tweens.h"

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"

namespace engine {
namespace {

/// A tween of one of the object's values: the object is its target and ends it.
template <TweenValue T, class Get, class Set>
Tween OfObject(Object& object, Get get, Set set, T end, float seconds) {
    // The closures keep a bare pointer, so they may run only while the object exists; making it
    // the target below is what ties the tween to it.
    Object* o = &object;
    Tween t = object.GetEngine().GetTweens().To([o, get] { return get(*o); },
                                                [o, set](const T& v) { set(*o, v); }, end, seconds);
    t.SetTarget(object);
    return t;
}

}  // namespace

Tween MoveTo(Object& object, Vec2 position, float seconds) {
    return OfObject(
        object, [](Object& o) { return o.Position2(); }, [](Object& o, Vec2 v) { o.SetPosition(v); },
        position, seconds);
}

Tween MoveTo(Object& object, Vec3 position, float seconds) {
    return OfObject(
        object, [](Object& o) { return o.Position(); }, [](Object& o, Vec3 v) { o.SetPosition(v); }, position,
        seconds);
}

Tween LocalMoveTo(Object& object, Vec2 position, float seconds) {
    return OfObject(
        object, [](Object& o) { return Vec2(o.LocalPosition()); },
        [](Object& o, Vec2 v) { o.SetLocalPosition(v); }, position, seconds);
}

Tween LocalMoveTo(Object& object, Vec3 position, float seconds) {
    return OfObject(
        object, [](Object& o) { return o.LocalPosition(); }, [](Object& o, Vec3 v) { o.SetLocalPosition(v); },
        position, seconds);
}

Tween LocalMoveXTo(Object& object, float x, float seconds) {
    return OfObject(
        object, [](Object& o) { return o.LocalPosition().x; },
        [](Object& o, float v) {
            // The position is read afresh at every step and only x is replaced, so a y tween can
            // run on the same object at the same time.
            Vec3 p = o.LocalPosition();
            o.SetLocalPosition(Vec3(v, p.y, p.z));
        },
        x, seconds);
}

Tween LocalMoveYTo(Object& object, float y, float seconds) {
    return OfObject(
        object, [](Object& o) { return o.LocalPosition().y; },
        [](Object& o, float v) {
            Vec3 p = o.LocalPosition();
            o.SetLocalPosition(Vec3(p.x, v, p.z));
        },
        y, seconds);
}

Tween ScaleTo(Object& object, Vec2 scale, float seconds) {
    return OfObject(
        object, [](Object& o) { return o.LocalScale(); }, [](Object& o, Vec2 v) { o.SetLocalScale(v); },
        scale, seconds);
}

Tween ScaleTo(Object& object, float scale, float seconds) {
    return ScaleTo(object, Vec2(scale), seconds);
}

Tween ScaleXTo(Object& object, float x, float seconds) {
    return OfObject(
        object, [](Object& o) { return o.LocalScale().x; },
        [](Object& o, float v) { o.SetLocalScale(Vec2(v, o.LocalScale().y)); }, x, seconds);
}

Tween ScaleYTo(Object& object, float y, float seconds) {
    return OfObject(
        object, [](Object& o) { return o.LocalScale().y; },
        [](Object& o, float v) { o.SetLocalScale(Vec2(o.LocalScale().x, v)); }, y, seconds);
}

// Degrees are interpolated as plain numbers, with no shortest way round: going from 350 to 10
// turns back through 340 degrees.
Tween RotateTo(Object& object, float degrees, float seconds) {
    return OfObject(
        object, [](Object& o) { return o.LocalRotation(); },
        [](Object& o, float v) { o.SetLocalRotation(v); }, degrees, seconds);
}

namespace detail {
Tween AlphaTween(Engine& engine, const void* target, LifeWatch life, std::function<float()> get,
                 std::function<void(float)> set, float alpha, float seconds) {
    Tween t = engine.GetTweens().To(std::move(get), std::move(set), alpha, seconds);
    t.SetTarget(target);
    // The target is only an address here and says nothing of its life, so the watch is stored
    // separately; get and set may refer to the target and must not be called after it is gone.
    t.State()->targetLife = std::move(life);
    return t;
}
}  // namespace detail

}  // namespace engine
