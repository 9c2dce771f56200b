/*
 * Animates the offer window's opening, closing and reward line, and holds two looping decorations.
 * Show waits a moment, then starts the fades, the panel's settling, the header and bottom slides
 * and the staggered body items side by side; only the end of the content's fade reports
 * completion. Tweens run on unscaled time because the window sets the game's time scale to 0. Hide
 * fades both groups and deactivates them at the end.
 */
#include "publisher/cross_promo/offer_window/offer_window_animation.h"

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Korrin::VantorelExternals::CrossPromo {

using engine::Ease;

namespace {

// Starts from the group's present alpha, so a fade that follows an unfinished one goes on without
// a jump.
void Fade(engine::CanvasGroup* group, float to, float seconds, std::function<void()> done) {
    // The callback still runs when there is no group, so a window without one completes all the
    // same.
    if (!group) {
        if (done) done();
        return;
    }
    auto tween = group->GetEngine().GetTweens().FromTo(
        [group, alive = group->Watch()](float a) {
            if (alive.Alive()) group->SetAlpha(a);
        },
        group->Alpha(), to, seconds);
    tween.SetUnscaled().SetOwner(*group);
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace

// onStart runs before the delay, onComplete after the delay and the content's fade: with 0.5 s and
// a fade of 0.3 s that is 0.8 s after the call.
void OfferWindowAnimation::Show(const std::function<void()>& onStart, std::function<void()> onComplete) {
    if (onStart) onStart();
    GetEngine().GetTweens().DelayedCall(
        settings.showDelay,
        [this, onComplete = std::move(onComplete)] {
            ShowContent(onComplete);
            AnimatePanel();
            AnimateHeader();
            AnimateBottom();
            AnimateItems();
        },
        *this, true);
}

void OfferWindowAnimation::ShowContent(std::function<void()> onComplete) {
    // Presses are caught from the first moment of the fade, while the controls react only once it
    // has finished.
    if (background) background->SetBlocksRaycasts(true);
    Fade(background, 1.f, settings.fade, [this] {
        if (background) background->SetInteractable(true);
    });
    Fade(content, 1.f, settings.fade, [this, onComplete = std::move(onComplete)] {
        if (content) {
            content->SetBlocksRaycasts(true);
            content->SetInteractable(true);
        }
        if (onComplete) onComplete();
    });
}

// The mirror of ShowContent: the controls stop reacting at once, but presses stay blocked until
// the groups are invisible.
void OfferWindowAnimation::HideContent(std::function<void()> onComplete) {
    if (background) background->SetInteractable(false);
    Fade(background, 0.f, settings.fade, [this] {
        if (!background) return;
        background->SetBlocksRaycasts(false);
        // Must wait for the end of the fade, since deactivating the object earlier would cut it
        // off.
        background->GetObject().SetActive(false);
    });
    if (content) content->SetInteractable(false);
    Fade(content, 0.f, settings.fade, [this, onComplete = std::move(onComplete)] {
        if (content) {
            content->SetBlocksRaycasts(false);
            content->GetObject().SetActive(false);
        }
        if (onComplete) onComplete();
    });
}

void OfferWindowAnimation::Hide(const std::function<void()>& onStart, std::function<void()> onComplete) {
    if (onStart) onStart();
    HideContent(std::move(onComplete));
    scaleTween.Kill();
}

// Starts slightly too large and settles to exactly 1, whatever scale the panel had before.
void OfferWindowAnimation::AnimatePanel() {
    engine::Object* o = panel.Get();
    if (!o) return;
    o->SetLocalScale(1.1f);
    engine::ScaleTo(*o, 1.f, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
}

// Moves the object from its resting place plus the offset back to that place. A header at (0, -20)
// with an offset of 200 starts at (0, 180) and ends at (0, -20).
void OfferWindowAnimation::Slide(engine::Object& o, float offset) {
    auto* rect = o.Get<engine::RectTransform>();
    if (!rect) return;
    // Both resting places are noted on the first call, before either part has moved. Reading them
    // later could catch a part in the middle of a slide and shift it for good.
    if (!homesTaken) {
        engine::Object* h = header.Get();
        engine::Object* b = bottom.Get();
        if (auto* r = h ? h->Get<engine::RectTransform>() : nullptr) headerHome = r->AnchoredPosition();
        if (auto* r = b ? b->Get<engine::RectTransform>() : nullptr) bottomHome = r->AnchoredPosition();
        homesTaken = true;
    }
    // Whatever is not the header counts as the bottom, so this method fits only those two objects.
    engine::Vec2 home = &o == header.Get() ? headerHome : bottomHome;
    GetEngine()
        .GetTweens()
        .FromTo(
            [rect, alive = o.Watch()](engine::Vec2 p) {
                if (alive.Alive()) rect->SetAnchoredPosition(p);
            },
            home + engine::Vec2(0.f, offset), home, 0.3f)
        .SetEase(Ease::OutBack)
        .SetUnscaled()
        .SetOwner(*this);
}

void OfferWindowAnimation::AnimateHeader() {
    if (engine::Object* o = header.Get()) Slide(*o, settings.slide);
}

void OfferWindowAnimation::AnimateBottom() {
    // The negative offset brings this part in from below, while the header comes from above.
    if (engine::Object* o = bottom.Get()) Slide(*o, -settings.slide);
}

void OfferWindowAnimation::AnimateItems() {
    scaleTween.Kill();
    // Noted once and again only when the number of items changes, because the loop below sets the
    // scales to zero. A missing item gets a scale of 1 to keep both lists in step.
    if (itemScales.size() != bodyItems.size()) {
        itemScales.clear();
        for (auto& item : bodyItems) {
            engine::Object* o = item.Get();
            itemScales.push_back(o ? o->LocalScale() : engine::Vec2(1.f));
        }
    }
    for (size_t i = 0; i < bodyItems.size(); ++i) {
        engine::Object* o = bodyItems[i].Get();
        if (!o) continue;
        const engine::Vec2 target = itemScales[i];
        o->SetLocalScale(engine::Vec2(0.f));
        o->SetLocalRotation(0.f);
        // Grows past the target and then settles. With a stagger of 0.1 s and a target of 1, item
        // 2 starts at 0.2 s, reaches 1.1 at 0.4 s and is back at 1 at 0.5 s.
        scaleTween = engine::ScaleTo(*o, target * 1.1f, 0.2f)
                         .SetEase(Ease::OutBack)
                         .SetDelay(static_cast<float>(i) * settings.itemStagger)
                         .SetUnscaled()
                         .OnComplete([o, target, alive = o->Watch()] {
                             if (alive.Alive())
                                 engine::ScaleTo(*o, target, 0.1f).SetEase(Ease::OutBack).SetUnscaled();
                         });
    }
}

// The starting alpha and height apply at once, before the 0.5 s delay, so the line does not flash
// in its old state. The width is left alone: only the vertical scale folds.
void OfferWindowAnimation::AnimateRewardPanel(float from, float to, float duration) {
    if (!rewardHolder) return;
    engine::Object& o = rewardHolder->GetObject();
    rewardHolder->SetAlpha(from);
    o.SetLocalScale(engine::Vec2(o.LocalScale().x, from));
    engine::FadeTo(*rewardHolder, to, duration).SetEase(Ease::OutBack).SetDelay(0.5f).SetUnscaled();
    engine::ScaleYTo(o, to, duration).SetEase(Ease::OutBack).SetDelay(0.5f).SetUnscaled();
}

// --- decorations -------------------------------------------------------------------------------------------

void Rotator::OnEnable() {
    // Ends a loop left from an earlier enable, so that two never turn the same object.
    StopRoutines();
    StartRoutine(Turn(), "rotator");
}

void Rotator::OnDisable() {
    StopRoutines();
}

engine::Task<> Rotator::Turn() {
    while (true) {
        const float seconds = GetEngine().GetRandom().Range(time.x, time.y);
        const float from = GetObject().LocalRotation();
        // Each turn starts from the angle reached and adds a full circle, so the joins do not
        // show. The lower bound of 0.05 s keeps a range of zero from giving turns without length.
        auto turn = engine::RotateTo(GetObject(), from + axis * 360.f, std::max(seconds, 0.05f));
        turn.SetEase(curva).SetUnscaled();
        co_await turn;
    }
}

void UpDownScaler::OnCreate() {
    startScale = GetObject().LocalScale();
    // The amplitude is added, not multiplied: a scale of 2 with an amplitude of 0.1 pulses between
    // 2 and 2.1.
    finishScale = startScale + scaleAmplitude;
}

void UpDownScaler::OnEnable() {
    StopRoutines();
    StartRoutine(Pulse(), "pulse");
}

void UpDownScaler::OnDisable() {
    StopRoutines();
    // Stopping the routine ends the loop; the tween it was waiting for is ended separately.
    GetEngine().GetTweens().KillTarget(&GetObject());
}

engine::Task<> UpDownScaler::Pulse() {
    auto start = engine::Seconds(GetEngine().GetRandom().Range(randomStartTime.x, randomStartTime.y));
    co_await start;
    while (true) {
        // Half of scaleTime goes up and half down, so a scaleTime of 1 gives one full pulse a
        // second. Both ends are fixed scales, so the size does not drift over many pulses.
        auto up = engine::ScaleTo(GetObject(), finishScale, scaleTime * 0.5f);
        up.SetEase(ease).SetUnscaled();
        co_await up;
        auto down = engine::ScaleTo(GetObject(), startScale, scaleTime * 0.5f);
        down.SetEase(ease).SetUnscaled();
        co_await down;
    }
}

}  // namespace Korrin::VantorelExternals::CrossPromo
