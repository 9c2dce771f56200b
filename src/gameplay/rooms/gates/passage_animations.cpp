/*
 * Shrinks a gate's door to a scale of zero or grows it back to its open pose, then switches the
 * object of the gate's transition activator off or on. The four animations each begin with
 * Prepare, which finds the door and records the open pose that RestoreScale later returns to. The
 * scale and position change over a tween, and the activator is switched only in the completion
 * callback.
 */
#include "gameplay/rooms/gates/passage_animations.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/host/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "gameplay/rooms/gates/player_position_transition_activator.h"

namespace Lumiro {

using engine::Vec2;
using engine::Vec3;

// Runs its body once. The guard matters because a later call may find the door half shut, and
// recording that as the open state would make RestoreScale stop short.
void PassageAnimations::Prepare() {
    if (initialized) return;
    initialized = true;
    auto* renderer = GetObject().GetInChildren<engine::SpriteRenderer>(true);
    if (!targetObject) targetObject = renderer ? &renderer->GetObject() : &GetObject();
    engine::Object& target = *targetObject;
    initialScale = target.LocalScale();
    initialPosition = target.Position();
    if (renderer && renderer->GetSprite()) {
        const engine::SpriteRef& sprite = renderer->GetSprite();
        Vec2 size = renderer->DrawnSize();
        // The pivot is a fraction of the size, so this is the corner's offset from the pivot. A
        // pivot of (0.5, 0.5) and a size of (2, 4) give (1, 2).
        Vec2 topRight = (Vec2(1.f) - sprite->pivot) * size;
        spriteTopWorld = Vec3(renderer->GetObject().TransformPoint(topRight), 0.f);
        // Distance from the door's position to its top edge, measured along the door's up axis at
        // the open scale.
        topOffset = glm::dot(Vec2(spriteTopWorld) - target.Position2(), target.Up());
        spriteFound = true;
    }
    transitionActivator = GetObject().GetInChildren<Objects::Gates::PlayerPositionTransitionActivator>(true);
}

void PassageAnimations::SetActivatorActive(bool active) {
    if (auto* activator = transitionActivator.Get()) activator->GetObject().SetActive(active);
}

void PassageAnimations::CollapseY(float duration) {
    Prepare();
    engine::Object& target = *targetObject;
    engine::ScaleTo(target, Vec2(target.LocalScale().x, 0.f), duration).SetOwner(*this).OnComplete([this] {
        SetActivatorActive(false);
    });
}

void PassageAnimations::CollapseX(float duration) {
    Prepare();
    engine::Object& target = *targetObject;
    engine::ScaleTo(target, Vec2(0.f, target.LocalScale().y), duration).SetOwner(*this).OnComplete([this] {
        SetActivatorActive(false);
    });
}

void PassageAnimations::CollapseYToTop(float duration) {
    Prepare();
    engine::Object& target = *targetObject;
    Vec2 start = target.LocalScale();
    Vec2 up = target.Up();
    // Without a sprite the door's top is one scale unit above its position.
    float top = spriteFound ? spriteTopWorld.y : (target.Position2() + up * start.y).y;
    // The callback resolves the door on each tick, so a door that is gone mid-tween leads to the
    // early return.
    engine::Handle<engine::Object> door(&target);
    GetEngine()
        .GetTweens()
        .FromTo(
            [this, door, start, up, top](float t) {
                engine::Object* o = door.Get();
                if (!o) return;
                float sy = start.y * (1.f - std::clamp(t, 0.f, 1.f));
                o->SetLocalScale(Vec2(start.x, sy));
                // The distance from position to top edge shrinks with the scale. With an open
                // scale of 2 and a topOffset of 3, halfway gives sy = 1 and r = 1.5, and the end
                // gives r = 0, which puts the position on the top edge. The zero test avoids a
                // division by zero.
                float r = spriteFound ? (start.y != 0.f ? topOffset * sy / start.y : 0.f) : sy;
                o->SetPosition(Vec3(initialPosition.x, top - up.y * r, initialPosition.z));
            },
            0.f, 1.f, duration)
        .SetOwner(*this)
        .OnComplete([this] { SetActivatorActive(false); });
}

void PassageAnimations::RestoreScale(float duration) {
    Prepare();
    engine::Object& target = *targetObject;
    Vec2 current = target.LocalScale();
    Vec3 at = target.Position();
    engine::Handle<engine::Object> door(&target);
    GetEngine()
        .GetTweens()
        .FromTo(
            [this, door, current, at](float t) {
                engine::Object* o = door.Get();
                if (!o) return;
                float u = std::clamp(t, 0.f, 1.f);
                o->SetLocalScale(current + (initialScale - current) * u);
                // The y is blended too, because CollapseYToTop moves the door up as it shrinks.
                // From y = 3 back to an open y of 1, halfway is 2.
                o->SetPosition(
                    Vec3(initialPosition.x, at.y + (initialPosition.y - at.y) * u, initialPosition.z));
            },
            0.f, 1.f, duration)
        .SetOwner(*this)
        .OnComplete([this] { SetActivatorActive(true); });
}

}  // namespace Lumiro
