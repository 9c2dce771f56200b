/*
 * Turns the raw list of fingers into press, hold and release events by polling. TryInitialize
 * records the image's look and the objects to ignore; Poll then works out `isDown` from the
 * fingers, corrects it with the topmost test and the interactable flag, and compares it with
 * `previousIsDown`. Only a difference between the two changes the image and raises events, so both
 * must be carried from frame to frame. SetInteractable writes the flag and tint, and the next Poll
 * acts on them.
 */
#include "menus/widgets/custom_button.h"

#include <glm/geometric.hpp>

#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace Lumiro::UI {

namespace {

using engine::Vec2;

/// The left and bottom edges belong to the rectangle, the right and top edges do not (screen pixels,
/// y growing downwards).
bool Inside(const engine::Rect& r, Vec2 p) {
    return p.x >= r.min.x && p.x < r.max.x && p.y > r.min.y && p.y <= r.max.y;
}

void AddDescendants(const engine::Object& o, std::set<const engine::Object*>& out) {
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        const engine::Object& child = o.Child(i);
        out.insert(&child);
        AddDescendants(child, out);
    }
}

// The finger scans, in the order the fingers landed; each gives the finger's position, or (0, 0).

/// The finger `id` is still on the screen; the point is its position. A finger lifting this frame no
/// longer holds the button, so that its release over the button is the click.
bool IsTouch(std::span<const engine::Touch> touches, int id, Vec2& point) {
    for (const engine::Touch& t : touches) {
        if (t.id == id && t.Down()) {
            point = t.position;
            return true;
        }
    }
    point = Vec2(0.f);
    return false;
}

// The first finger in the list that matches and lies in the rectangle wins. `id` is written only
// on success, so a miss leaves the caller's stored finger as it was.
template <class Match>
bool FindTouch(std::span<const engine::Touch> touches, const engine::Rect& rect, Match&& match, Vec2& point,
               int* id = nullptr) {
    for (const engine::Touch& t : touches) {
        if (match(t) && Inside(rect, t.position)) {
            point = t.position;
            if (id) *id = t.id;
            return true;
        }
    }
    point = Vec2(0.f);
    return false;
}

}  // namespace

void CustomButton::SetParts(engine::Graphic* zone, engine::UiImage* image) {
    touchZone = zone;
    buttonImage = image;
    // Parts given after the first enable (a button built in code): take them in now.
    if (isInitialized) {
        isInitialized = false;
        TryInitialize();
    }
}

void CustomButton::OnEnable() {
    TryInitialize();
}

void CustomButton::TryInitialize() {
    if (isInitialized) return;
    isInitialized = true;
    InitializeIgnoreHashSet();
    engine::Graphic* zone = touchZone.Get();
    auto* rect = zone ? zone->GetObject().Get<engine::RectTransform>() : nullptr;
    canvas = rect ? rect->GetCanvas() : nullptr;
    if (engine::UiImage* image = buttonImage.Get()) {
        // The look is taken as it is at this moment and restored on every release, so this has to
        // run before the image is tinted or scaled.
        imageStartScale = image->GetObject().LocalScale();
        imageStartColor = image->GetColor();
    }
}

void CustomButton::InitializeIgnoreHashSet() {
    ignoredElements.clear();
    if (!settings.ignoreChildrenRects) return;
    engine::Graphic* zone = touchZone.Get();
    if (zone) AddDescendants(zone->GetObject(), ignoredElements);
    if (engine::UiImage* image = buttonImage.Get()) {
        AddDescendants(image->GetObject(), ignoredElements);
        ignoredElements.insert(&image->GetObject());
    }
    // The zone may sit on the image's object or below it and so have been added above; it is the
    // element under test, so it comes out last.
    if (zone) ignoredElements.erase(&zone->GetObject());
}

void CustomButton::SetInteractable(bool value) {
    // Without this, a call before the first enable would tint with the transparent default, and
    // the later initialization would record the inactive color as the start color.
    TryInitialize();
    if (engine::UiImage* image = buttonImage.Get())
        image->SetColor(value ? imageStartColor : settings.inactiveColor);
    settings.interactable = value;
}

void CustomButton::OnUpdate() {
    Poll();
}

void CustomButton::Poll() {
    // Uses last frame's state and point, before the fingers are read: the first hold comes one
    // frame after OnDown, and the last one comes just before OnUp.
    if (previousIsDown) OnHold(previousTouchPoint);
    engine::Graphic* zone = touchZone.Get();
    auto* zoneRect = zone ? zone->GetObject().Get<engine::RectTransform>() : nullptr;
    touchRect = zoneRect ? zoneRect->ScreenRect() : engine::Rect{};
    std::span<const engine::Touch> touches = GetEngine().GetInput().Touches();

    // (0, 0) stands for "no finger" from here on.
    Vec2 point(0.f);
    if (settings.isCanBeSlidePressed)
        isDown = FindTouch(
            touches, touchRect, [](const engine::Touch&) { return true; }, point);
    else if (isDown)
        isDown = IsTouch(touches, pressingFinger, point);
    else
        isDown = FindTouch(
            touches, touchRect, [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; },
            point, &pressingFinger);

    // With no finger found the point is (0, 0), and there is nothing to test.
    if (glm::dot(point, point) >= 1e-10f && zone &&
        !GetEngine().GetUi().IsTopElement(point, zone->GetObject(), ignoredElements))
        isDown = false;

    if (!settings.interactable) {
        // Clearing both flags leaves no difference to report: a held button that is turned off
        // raises neither Up nor Click, and a later press starts afresh.
        isDown = previousIsDown = false;
        return;
    }

    Vec2 upPoint(0.f);
    bool clicked = false;
    if (isDown != previousIsDown) {
        engine::UiImage* image = buttonImage.Get();
        if (isDown) {
            if (image) {
                image->SetColor(settings.pressedColor);
                image->GetObject().SetLocalScale(settings.pressedScale);
            }
            Down.Raise();
            OnDown(point);
        } else {
            if (image) {
                image->SetColor(imageStartColor);
                image->GetObject().SetLocalScale(imageStartScale);
            }
            // A click needs a finger that ended inside the zone in this very frame; a press lost
            // because something covered the zone gives Up alone.
            clicked = FindTouch(
                touches, touchRect,
                [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Ended; }, upPoint);
            // Up comes before Click, and each signal before its hook.
            Up.Raise();
            OnUp(clicked ? upPoint : previousTouchPoint);
            if (clicked) {
                Click.Raise();
                OnClick(upPoint);
            }
        }
    }
    // On a click `point` can be (0, 0), since a lifted finger no longer holds the button, so the
    // lift position is kept instead.
    previousTouchPoint = clicked ? upPoint : point;
    previousIsDown = isDown;
}

}  // namespace Lumiro::UI
