/*
 * Turns a tween's clock time into a loop, a direction and an inner time, and carries the tween
 * from its delay to completion or kill. Goto is the hub: it begins the tween, walks the loop ends
 * passed, hands each stretch to the virtual Seek and records in atEnd whether the end is reached.
 * It leaves finishing to the Tweener, which reads AtEnd and calls Finish. Callbacks can end the
 * tween at any point, so Goto checks Active again before moving on. The Tween handle's methods
 * work on the same shared state.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace detail {
namespace {

/// At most this many loop ends are run in one move (a tiny loop under a long frame).
constexpr int MaxLoopsPerMove = 10000;

/// The root of a sequence tree (the tween itself when it is not in one).
TweenState& Root(TweenState& s) {
    // Each lock holds a parent only for one step, so the tree must be owned elsewhere while the
    // caller uses the returned reference.
    TweenState* node = &s;
    while (auto p = node->parent.lock()) node = p.get();
    return *node;
}

bool IsEmpty(const LifeWatch& w) {
    return w.SameAs(LifeWatch{});
}

}  // namespace

double TweenState::Span() const {
    if (!Finite()) return std::numeric_limits<double>::infinity();
    return delay + LoopDuration() * loops;
}

// An unset watch must not end the tween, so emptiness is tested before Alive.
bool TweenState::LinksAlive() const {
    return (IsEmpty(owner) || owner.Alive()) && (IsEmpty(targetLife) || targetLife.Alive());
}

float TweenState::Eased(float progress) const {
    if (easeFunction) return easeFunction(progress);
    return Evaluate(ease, progress);
}

bool TweenState::Asleep() {
    if (!asleep || !begun || (Finite() && position >= Span() - EndSlack)) return false;
    try {
        return asleep();
    } catch (...) {
        Log::Exception(id.empty() ? std::string("SleepWhile")
                                  : fmt::format("SleepWhile of tween \"{}\"", id));
        asleep = {};
        return false;
    }
}

void TweenState::Fire(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    try {
        callback();
    } catch (...) {
        Log::Exception(id.empty() ? std::string(what) : fmt::format("{} of tween \"{}\"", what, id));
    }
}

// Example with delay 0.2, duration 0.5 and 3 Yoyo loops, called with 1.45 while in loop 0: t is
// 1.25, target 2 and s 0.25. The loop ends at 0.5 and back at 0 are sought first, then 0.25.
void TweenState::Goto(double time) {
    if (!Active()) return;
    if (time < delay && !begun) return;
    if (!begun) {
        begun = true;
        Begin();
        Fire(onStart, "OnStart");
        if (!Active()) return;
    }
    double d = LoopDuration();
    double t = std::max(0.0, time - delay);
    if (d <= 0.0) {
        // A zero-length tween plays once, whatever its loops.
        Seek(inner, 0.0);
        inner = 0.0;
        if (!Active()) return;
        Fire(onUpdate, "OnUpdate");
        atEnd = true;
        return;
    }
    double total = Finite() ? d * loops : std::numeric_limits<double>::infinity();
    // Snapping to the exact total lets the comparison with total further down detect the end
    // despite rounding.
    if (t > total - EndSlack) t = total;
    int target = static_cast<int>(std::floor(t / d));
    double s = t - target * d;
    // At the exact end the division gives one loop too many (1.5 / 0.5 is 3 of 3), so the last
    // loop is kept, at its full length.
    if (Finite() && target >= loops) {
        target = loops - 1;
        s = d;
    }
    if (target < loop) loop = target;  // moved back by a ping-pong sequence
    for (int guard = 0; loop < target; ++guard) {
        double end = Forward(loop) ? d : 0.0;
        Seek(inner, end);
        inner = end;
        if (!Active()) return;
        Fire(onStepComplete, "OnStepComplete");
        if (!Active()) return;
        ++loop;
        // A Yoyo loop starts where the previous one stopped, so inner stays; Restart goes back,
        // and the negative inner tells Seek that the loop is new.
        if (loopType == LoopType::Restart) {
            Rewind();
            inner = -1.0;
        }
        // Past the limit the remaining loops are skipped without their OnStepComplete, and only
        // the final position is still sought.
        if (guard > MaxLoopsPerMove) loop = target;
    }
    double to = Forward(target) ? s : d - s;
    Seek(inner, to);
    inner = to;
    if (!Active()) return;
    Fire(onUpdate, "OnUpdate");
    if (!Active()) return;
    bool ended = Finite() && t >= total;
    // The loop above reports only ends followed by another loop, so the last one is reported here;
    // atEnd stops a repeat when Goto is called again at the end.
    if (ended && !atEnd) Fire(onStepComplete, "OnStepComplete");
    atEnd = ended;
}

void TweenState::JumpToEnd() {
    if (!Active()) return;
    if (Finite()) {
        Goto(Span());
        return;
    }
    if (!begun) {
        begun = true;
        Begin();
        Fire(onStart, "OnStart");
        if (!Active()) return;
    }
    // An endless tween has an infinite Span that Goto cannot reach, so it goes to the end of its
    // current loop, which is 0 on a backward Yoyo loop.
    double end = Forward(loop) ? LoopDuration() : 0.0;
    Seek(inner, end);
    inner = end;
    if (!Active()) return;
    Fire(onUpdate, "OnUpdate");
}

void TweenState::Finish(bool completed) {
    if (!Active()) return;
    // The phase changes before OnComplete runs, so a Kill or Complete from inside that callback
    // does nothing. Awaiters are resumed last, after the callback.
    phase = completed ? Phase::Completed : Phase::Killed;
    if (completed) Fire(onComplete, "OnComplete");
    done.SetResult(completed);
}

// Captured handles would otherwise keep this state alive through its own callbacks. Finish does
// not call this, since it may itself be running inside one of them.
void TweenState::Release() {
    onStart = {};
    onUpdate = {};
    onStepComplete = {};
    onComplete = {};
    easeFunction = {};
    asleep = {};
}

// The phase stays Active, so a part can play again. Moving back from the end clears endReported,
// and the next arrival fires OnComplete once more.
void TweenState::ReportEnd() {
    if (!atEnd) {
        endReported = false;
        return;
    }
    if (endReported) return;
    endReported = true;
    Fire(onComplete, "OnComplete");
    // Awaiters of a tween inside a sequence resume the first time it ends.
    if (!done.Done()) done.SetResult(true);
}

void TweenState::Settle(bool completed) {
    if (!Active()) return;
    phase = completed ? Phase::Completed : Phase::Killed;
    // ReportEnd may already have set the result, which then stands even if the sequence is killed
    // later.
    if (!done.Done()) done.SetResult(completed);
}

void TweenState::KillRoot() {
    Root(*this).Finish(false);
}

// A tween that never began has taken no start values, so there is nothing to restore. begun stays
// set, so Begin and OnStart do not run again on the next pass.
void TweenState::ResetToStart() {
    if (!begun) return;
    loop = 0;
    atEnd = false;
    endReported = false;
    Seek(inner, 0.0);
    inner = -1.0;
}

}  // namespace detail

Tween& Tween::SetEase(Ease ease) {
    if (state) {
        state->ease = ease;
        // Eased prefers the function, so an earlier one would hide the new ease.
        state->easeFunction = {};
    }
    return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
    if (state) state->easeFunction = std::move(ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state) state->delay = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (state) {
        // Zero becomes one play and any negative count -1, which keeps Finite's test for loops
        // above 0 valid.
        state->loops = count < 0 ? -1 : std::max(1, count);
        state->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (state) state->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (state) state->relative = relative;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (state) state->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (state) state->target = target;
    return *this;
}

Tween& Tween::SetOwner(LifeWatch owner) {
    if (state) state->owner = std::move(owner);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> f) {
    if (state) state->onStart = std::move(f);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> f) {
    if (state) state->onUpdate = std::move(f);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> f) {
    if (state) state->onStepComplete = std::move(f);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> f) {
    if (state) state->onComplete = std::move(f);
    return *this;
}

Tween& Tween::SleepWhile(std::function<bool()> f) {
    if (state) state->asleep = std::move(f);
    return *this;
}

Tween& Tween::Pause() {
    // The Tweener skips a paused tween before advancing its position, so its time stands still,
    // unlike under SleepWhile.
    if (state) state->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (state) state->paused = false;
    return *this;
}

void Tween::Kill() {
    if (state) detail::Root(*state).Finish(false);
}

void Tween::Complete() {
    if (!state) return;
    detail::TweenState& root = detail::Root(*state);
    if (!root.Active()) return;
    // Jumping to the end writes values, so a tween whose owner or target is gone is killed
    // instead.
    if (!root.LinksAlive()) {
        root.Finish(false);
        return;
    }
    root.JumpToEnd();
    // Does nothing if a callback during the jump has already ended the root.
    root.Finish(true);
}

detail::TweenAwaiter<true> Tween::Wait() const {
    if (state) return detail::TweenAwaiter<true>(state->done);
    // An empty handle reads as killed: the source already holds false, so the awaiter throws
    // TaskCanceled.
    CompletionSource<bool> none;
    none.SetResult(false);
    return detail::TweenAwaiter<true>(none);
}

detail::TweenAwaiter<false> Tween::WaitEnd() const {
    if (state) return detail::TweenAwaiter<false>(state->done);
    CompletionSource<bool> none;
    none.SetResult(false);
    return detail::TweenAwaiter<false>(none);
}

}  // namespace engine
