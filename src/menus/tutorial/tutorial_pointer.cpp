/*
 * Plays a single pointer step from start to end: wait for the target to be shown, block the
 * screen, let the target come to rest, place the finger, then wait for a tap, a swipe or a key.
 * ShowTargetAsync runs these in order and awaits the helper coroutines. Finger, canvas and blocker
 * are held through handles, since they may be destroyed between frames. The steps share one
 * finger, so its old tweens are killed before new ones start.
 */
#include "menus/tutorial/tutorial_pointer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ease.h"
#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/rect_transform.h"
#include "menus/tutorial/tutorial_blocker.h"

namespace Lumiro::Tutorial {
namespace {

using engine::Vec2;

constexpr float SettleCheck = 0.05f;  // seconds between two looks at a settling target
constexpr float SettleEpsilon = 0.01f;

// A vector too short to have a direction gives zero instead of a division by almost nothing; a
// touch that has not moved then matches no swipe direction.
Vec2 Normalized(Vec2 v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2(0.f);
}

/// The first touch (the left mouse button is touch 0), or nullptr.
const engine::Touch* Primary(engine::Input& input) {
    auto touches = input.Touches();
    return touches.empty() ? nullptr : &touches.front();
}

bool Inside(const engine::Handle<engine::RectTransform>& target, Vec2 screen) {
    engine::RectTransform* rect = target.Get();
    return rect && rect->ContainsScreenPoint(screen);
}

/// Lets the blocker go when a step ends, also when its routine is stopped half-way.
struct BlockerRelease {
    engine::Handle<TutorialBlocker> blocker;
    BlockerRelease() = default;
    BlockerRelease(const BlockerRelease&) = delete;
    BlockerRelease& operator=(const BlockerRelease&) = delete;
    ~BlockerRelease() {
        if (TutorialBlocker* b = blocker.Get()) {
            b->SetTarget(nullptr);
            b->GetObject().SetActive(false);
        }
    }
};

}  // namespace

void TutorialPointer::SetParts(const Parts& parts) {
    blocker = parts.blocker;
    fingerRect = parts.fingerRect;
    canvasRect = parts.canvasRect;
}

engine::Object* TutorialPointer::Finger() const {
    engine::RectTransform* rect = fingerRect.Get();
    return rect ? &rect->GetObject() : nullptr;
}

void TutorialPointer::OnCreate() {
    if (engine::Object* finger = Finger()) {
        finger->SetLocalScale(0.f);
        finger->SetActive(false);
    }
    if (TutorialBlocker* b = blocker.Get()) b->GetObject().SetActive(false);
}

bool TutorialPointer::IsTargetValid(const engine::Handle<engine::RectTransform>& target) {
    engine::RectTransform* rect = target.Get();
    return rect && !rect->GetObject().IsDestroyed() && rect->GetObject().ActiveInHierarchy();
}

bool TutorialPointer::AnyKeyHeld(const std::vector<std::string>& keys) const {
    engine::Input& input = GetEngine().GetInput();
    for (const std::string& key : keys)
        if (input.GetKey(key) || input.GetKeyDown(key)) return true;
    return false;
}

void TutorialPointer::KillTween(engine::Tween& tween) {
    if (tween.IsActive()) tween.Kill();
    tween = {};
}

// The handle and settings are taken by value, so the coroutine keeps its own copies across the
// waits. A hidden target is waited for without a time limit.
engine::Task<> TutorialPointer::ShowTargetAsync(engine::Handle<engine::RectTransform> target,
                                                PointerStepSettings step) {
    // 1. The target must exist and be shown; a target that is gone for good ends the step.
    while (target && !IsTargetValid(target)) co_await engine::NextFrame();
    if (!target) co_return;

    // 2. Everything is blocked until the finger shows.
    BlockerRelease release;
    // Set before the overlay is switched on, so each exit below, and a stopped routine, switches
    // it off again.
    release.blocker = blocker;
    if (TutorialBlocker* b = blocker.Get()) {
        b->SetTarget(nullptr);
        b->GetObject().SetActive(true);
        b->SetBlockRaycasts(true);
    }
    if (engine::Object* finger = Finger()) {
        KillTween(scaleTween);
        KillTween(tapTween);
        finger->SetLocalScale(0.f);
        finger->SetActive(false);
    }

    // 3. Place the target where its layout puts it before looking at it.
    target->ForceLayout();

    // 4. A fixed delay, or until it stops sliding in.
    if (step.appearDelay) {
        // Cut to whole milliseconds: 0.4567 s becomes 456.7, then 456, and waits 0.456 s.
        float delay = static_cast<float>(static_cast<int>(*step.appearDelay * 1000.f)) / 1000.f;
        co_await engine::Seconds(delay);
    } else {
        auto settle = WaitForRectToSettle(target, 0.2f);
        co_await settle;
    }
    if (!IsTargetValid(target)) co_return;

    // 5.-6. The finger, then only the target is usable.
    ShowFinger(*target, step.customRotation, step.fingerOffset);
    if (TutorialBlocker* b = blocker.Get()) {
        // Until now there was no target, so the whole overlay caught touches; from here those over
        // the target pass. With blockInteraction off the target is still set.
        b->SetTarget(target.Get());
        b->SetBlockRaycasts(step.blockInteraction);
    }

    // 7. The wait for the player.
    if (step.isSwipeStep) {
        Vec2 direction = Normalized(step.swipeDirection);
        auto swipe = WaitForSwipeAsync(target, direction, step.swipeDistance, step.swipeDetectionThreshold,
                                       step.completeOnKeys);
        co_await swipe;
    } else {
        auto click = WaitForClickAsync(target, step.completeOnTouch, step.completeOnKeys);
        co_await click;
    }
    // 8. The blocker goes with `release`.
}

// Looks at position and scale every SettleCheck seconds and returns once they have held for
// stableDuration. With 0.2 s that takes four still looks in a row, 4 x 0.05; a move at the third
// starts the count again.
engine::Task<> TutorialPointer::WaitForRectToSettle(engine::Handle<engine::RectTransform> target,
                                                    float stableDuration) {
    if (!target) co_return;
    Vec2 lastPosition = target->GetObject().Position2();
    Vec2 lastScale = target->GetObject().LossyScale();
    float still = 0.f;
    for (;;) {
        co_await engine::Seconds(SettleCheck);
        if (!target) co_return;
        Vec2 position = target->GetObject().Position2();
        Vec2 scale = target->GetObject().LossyScale();
        // A target still scaled to nothing before an entry animation stands still too, so it must
        // also have a visible size.
        bool visible = scale.x > SettleEpsilon && scale.y > SettleEpsilon;
        bool stopped = glm::length(position - lastPosition) < SettleEpsilon &&
                       glm::length(scale - lastScale) < SettleEpsilon;
        if (visible && stopped) {
            still += SettleCheck;
            // The small margin absorbs rounding from adding 0.05 repeatedly, which could otherwise
            // cost one more look.
            if (still >= stableDuration - 1e-4f) co_return;
        } else {
            still = 0.f;
        }
        lastPosition = position;
        lastScale = scale;
    }
}

void TutorialPointer::ShowFinger(const engine::RectTransform& target, std::optional<float> customRotation,
                                 Vec2 fingerOffset) {
    engine::Object* finger = Finger();
    engine::RectTransform* space = canvasRect.Get();
    if (!finger || !space) return;
    // The centre of the rect, not the object's origin, so the target's pivot does not shift the
    // finger.
    Vec2 world = target.GetObject().TransformPoint(target.GetRect().Center());
    Vec2 p = space->GetObject().InverseTransformPoint(world);
    Vec2 size = space->Size();
    // Position as a share of the canvas, taking the canvas origin as its middle: on a canvas 1000
    // high, y = -300 gives 0.2, which is under 0.3, so the finger sits above the target and turns
    // 180 degrees to point down. A canvas without size counts as the middle.
    float nx = size.x > 0.f ? p.x / size.x + 0.5f : 0.5f;
    float ny = size.y > 0.f ? p.y / size.y + 0.5f : 0.5f;

    // The finger is drawn pointing up; angles turn it counter-clockwise, so it always points at the
    // target from the side that faces the middle of the screen.
    Vec2 side;
    float rotation;
    // A custom rotation also bypasses the choice of side: the finger goes above the target, and
    // fingerOffset can shift it from there.
    if (customRotation) {
        side = {0.f, 1.f};
        rotation = *customRotation;
    } else if (ny < 0.3f) {
        side = {0.f, 1.f};
        rotation = 180.f;
    } else if (ny > 0.7f) {
        side = {0.f, -1.f};
        rotation = 0.f;
    } else if (nx < 0.5f) {
        side = {1.f, 0.f};
        rotation = 90.f;
    } else {
        side = {-1.f, 0.f};
        rotation = -90.f;
    }
    // Big targets (cards, wide buttons) get the fingertip near their edge rather than over their text.
    Vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    // Corners are taken into canvas space first, so the box also fits scaled or rotated targets.
    for (Vec2 corner : target.WorldCorners()) {
        Vec2 local = space->GetObject().InverseTransformPoint(corner);
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    Vec2 half = (hi - lo) * 0.5f;
    float extent = std::abs(side.x) > 0.f ? half.x : half.y;
    // pointerDistance is the minimum. If it were 60 with an edgeReach of 0.8, a half extent of 50
    // would give 60 and one of 200 would give 160.
    float reach = std::max(settings.pointerDistance, settings.edgeReach * extent);
    Vec2 at = p + side * reach + fingerOffset;
    fingerRect->SetAnchoredPosition(at);
    finger->SetLocalPosition(at);
    finger->SetLocalRotation(rotation);

    KillTween(scaleTween);
    finger->SetLocalScale(0.f);
    finger->SetActive(true);
    scaleTween = engine::ScaleTo(*finger, 1.f, 0.3f).SetEase(engine::Ease::OutBack).SetOwner(*this);
}

engine::Task<> TutorialPointer::WaitForClickAsync(engine::Handle<engine::RectTransform> target,
                                                  bool completeOnTouch, std::vector<std::string> keys) {
    engine::Input& input = GetEngine().GetInput();
    KillTween(tapTween);
    if (engine::Object* finger = Finger()) {
        // Direction from the fingertip back along the finger: unrotated, -90 degrees gives (0,
        // -1), so a positive tapOffset draws the finger down and away from a target above it, and
        // the yoyo brings it back.
        float angle = (finger->LocalRotation() - 90.f) * engine::Deg2Rad;
        Vec2 d{std::cos(angle), std::sin(angle)};
        Vec2 from = Vec2(finger->LocalPosition());
        tapTween = engine::LocalMoveTo(*finger, from + d * settings.tapOffset, settings.tapDuration)
                       .SetEase(engine::Ease::InOutQuad)
                       .SetLoops(-1, engine::LoopType::Yoyo)
                       .SetOwner(*this);
    }
    for (;;) {
        co_await engine::NextFrame();
        if (!IsTargetValid(target) || AnyKeyHeld(keys)) break;
        const engine::Touch* touch = Primary(input);
        // Only a press that begins on the target counts; a touch already down when the wait
        // starts, or one that slides in, is ignored.
        if (!touch || touch->phase != engine::TouchPhase::Began || !Inside(target, touch->position)) continue;
        if (completeOnTouch) break;
        // Pressed inside: it counts once a release comes inside. A target that goes meanwhile (the press
        // itself may close its screen) ends the step too, so the blocker never outlives it.
        for (;;) {
            co_await engine::NextFrame();
            if (!IsTargetValid(target) || AnyKeyHeld(keys)) break;
            const engine::Touch* held = Primary(input);
            if (held && held->phase == engine::TouchPhase::Ended && Inside(target, held->position)) break;
        }
        break;
    }
    auto hide = HideFingerAsync();
    co_await hide;
}

engine::Task<> TutorialPointer::HideFingerAsync() {
    KillTween(tapTween);
    KillTween(scaleTween);
    engine::Object* finger = Finger();
    if (!finger) co_return;
    scaleTween = engine::ScaleTo(*finger, 0.f, 0.2f).SetEase(engine::Ease::InBack).SetOwner(*this);
    engine::Tween hiding = scaleTween;
    bool completed = co_await hiding.WaitEnd();
    // Switched off only after a full shrink: if a new step cut it short, the finger is that step's
    // to show. Finger() is asked again because the object may have gone during the wait.
    if (completed && Finger()) Finger()->SetActive(false);
}

engine::Task<> TutorialPointer::WaitForSwipeAsync(engine::Handle<engine::RectTransform> target, Vec2 swipeDir,
                                                  float swipeDistance, float swipeThreshold,
                                                  std::vector<std::string> keys) {
    engine::Input& input = GetEngine().GetInput();
    KillTween(tapTween);
    // Must not be zero: the dot product in test would stay 0 and no swipe could pass it.
    Vec2 direction = Normalized(swipeDir);
    if (engine::Object* finger = Finger()) {
        Vec2 from = Vec2(finger->LocalPosition());
        tapTween = engine::LocalMoveTo(*finger, from + direction * swipeDistance, 2.f * settings.tapDuration)
                       .SetEase(engine::Ease::InOutSine)
                       .SetLoops(-1, engine::LoopType::Yoyo)
                       .SetOwner(*this);
    }
    Vec2 start{0.f};
    bool started = false, valid = false;
    auto test = [&](Vec2 position) {
        Vec2 delta = position - start;
        // 0.7 allows about 45 degrees either side. For direction (1, 0) and a threshold of 100, a
        // move of (100, 50) is about 112 long with a dot of 0.89 and passes; (60, 80) is long
        // enough but gives 0.6 and fails.
        if (glm::dot(Normalized(delta), direction) > 0.7f && glm::length(delta) >= swipeThreshold)
            valid = true;
    };
    for (;;) {
        co_await engine::NextFrame();
        if (!IsTargetValid(target) || AnyKeyHeld(keys)) break;
        const engine::Touch* touch = Primary(input);
        if (!touch) continue;
        if (touch->phase == engine::TouchPhase::Began && Inside(target, touch->position)) {
            start = touch->position;
            started = true;
            valid = false;
        } else if (touch->Down() && started) {
            // Once met, valid stays set even if the finger moves back, but the step ends only at
            // the release.
            test(touch->position);
        } else if (touch->phase == engine::TouchPhase::Ended) {
            // The release point is tested too, since a fast swipe may have no frame between press
            // and release.
            if (started) test(touch->position);
            if (valid) break;
            started = false;
        }
    }
    KillTween(tapTween);
    KillTween(scaleTween);
    engine::Object* finger = Finger();
    if (!finger) co_return;
    // A short swell, then the shrink, about 0.4 s together. ShowTargetAsync awaits both, so the
    // blocker stays until the finger is gone.
    auto pop = engine::ScaleTo(*finger, 1.2f, 0.15f).SetEase(engine::Ease::OutBack).SetOwner(*this);
    bool popped = co_await pop.WaitEnd();
    if (!popped || !Finger()) co_return;
    scaleTween = engine::ScaleTo(*finger, 0.f, 0.25f).SetEase(engine::Ease::InBack).SetOwner(*this);
    engine::Tween shrinking = scaleTween;
    bool completed = co_await shrinking.WaitEnd();
    if (completed && Finger()) Finger()->SetActive(false);
}

}  // namespace Lumiro::Tutorial
