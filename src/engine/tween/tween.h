#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/tasks/completion_source.h"
#include "engine/tasks/task.h"

namespace engine {

/// How a tween with more than one loop starts each new loop.
enum class LoopType {
    Restart,  ///< Jumps back to the start value.
    Yoyo,     ///< Plays backwards every second loop (ping-pong), retracing the same eased path.
};

/// An ease given as a function of progress in [0, 1]; a Curve over 0..1 converts to one.
using EaseFunction = std::function<float(float)>;

namespace detail {

/// The shared state of one tween or sequence. The Tweener runs it; Tween handles and the sequence that
/// holds it keep it alive. Times are seconds of scaled game time, or of unscaled time when `unscaled`.
class TweenState {
public:
    enum class Phase { Active, Completed, Killed };
    /// Frame times are sums of floats: a tween this close to its end has reached it.
    static constexpr double EndSlack = 1e-6;

    TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;
    virtual ~TweenState() = default;

    // --- settings (set before the first update) ---------------------------------------------------------
    std::string id;                ///< Optional name for KillId and CompleteId.
    const void* target = nullptr;  ///< What it animates, for KillTarget and CompleteTarget.
    LifeWatch targetLife;          ///< When set, the tween dies quietly once this ends.
    LifeWatch owner;               ///< When set, the tween dies quietly once this ends.
    double delay = 0.0;
    double duration = 0.0;  ///< Of one loop.
    int loops = 1;          ///< Plays in all; -1 is endless.
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;  ///< The end is an offset from the start value.
    bool paused = false;
    Ease ease = Ease::Linear;
    EaseFunction easeFunction;  ///< Replaces `ease` when set.
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;
    /// When set: while it returns true (checked each update once the tween has begun and before its
    /// end is due), the tween's clock runs on but nothing is written or called (Tween::SleepWhile).
    std::function<bool()> asleep;

    // --- run state -------------------------------------------------------------------------------------
    Phase phase = Phase::Active;
    std::weak_ptr<TweenState> parent;  ///< The sequence that holds it, if any.
    double position = 0.0;             ///< Time since it was created (a top-level tween).
    std::int64_t createdFrame = 0;
    CompletionSource<bool> done;  ///< True when completed, false when killed.

    [[nodiscard]] bool Active() const { return phase == Phase::Active; }
    [[nodiscard]] bool InSequence() const { return !parent.expired(); }
    [[nodiscard]] bool Finite() const { return loops > 0; }
    [[nodiscard]] bool AtEnd() const { return atEnd; }
    [[nodiscard]] bool Begun() const { return begun; }
    /// Delay plus every loop; infinite for endless loops.
    [[nodiscard]] double Span() const;
    /// Whether its owner and target (and those of its children) are still alive.
    [[nodiscard]] virtual bool LinksAlive() const;

    /// Moves to `time` seconds after its start (delay included): begins it on reaching the end of the
    /// delay, runs the loops in between and sets AtEnd once a finite tween reaches its end.
    void Goto(double time);
    /// Jumps to the end (of the current loop when endless) without completing.
    void JumpToEnd();
    /// Ends it: with `completed` its completion action runs and awaiters resume normally; otherwise
    /// they resume as cancelled. Does nothing once ended.
    virtual void Finish(bool completed);
    /// Drops every callback (and what they captured) once it can no longer run.
    virtual void Release();

    /// Whether a begun top-level tween may skip this update (see `asleep`); a failure is logged and
    /// wakes it for good.
    [[nodiscard]] bool Asleep();
    /// Runs a callback, logging a failure.
    void Fire(const std::function<void()>& callback, const char* what);
    [[nodiscard]] float Eased(float progress) const;

    /// Called by the sequence holding it after each move: reports reaching the end once per pass.
    void ReportEnd();
    /// Puts it back at its start without callbacks (a sequence restarting a loop).
    virtual void ResetToStart();
    /// Ends it without any callback (a tween inside a sequence when the sequence ends).
    virtual void Settle(bool completed);
    /// Kills the outermost sequence holding it (or itself): a failure inside one part ends the whole.
    void KillRoot();
    /// Runs `f`; a failure is logged with `what` and kills the tween.
    template <class F>
    void Guarded(F&& f, const char* what) {
        try {
            f();
        } catch (...) {
            Log::Exception(what);
            KillRoot();
        }
    }

protected:
    /// Takes the start values, once, when the delay is over.
    virtual void Begin() {}
    /// Moves within one loop, from inner time `from` to `to` (seconds in [0, duration]; `from` is
    /// negative when the loop has just begun).
    virtual void Seek(double from, double to) = 0;
    /// Called before a restarted loop begins.
    virtual void Rewind() {}
    [[nodiscard]] virtual double LoopDuration() const { return duration; }

    bool begun = false;
    bool atEnd = false;
    bool endReported = false;
    int loop = 0;
    double inner = -1.0;

private:
    [[nodiscard]] bool Forward(int index) const { return loopType != LoopType::Yoyo || index % 2 == 0; }
};

/// Awaits a tween's end. With `Throws`, a killed tween resumes the awaiter by throwing TaskCanceled;
/// otherwise it gives true for completed and false for killed.
template <bool Throws>
class TweenAwaiter {
public:
    explicit TweenAwaiter(const CompletionSource<bool>& source) : inner(source.Wait()) {}
    bool await_ready() const noexcept { return inner.await_ready(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        inner.await_suspend(h);
    }
    auto await_resume() {
        bool completed = inner.await_resume();
        if constexpr (Throws) {
            if (!completed) throw TaskCanceled();
        } else {
            return completed;
        }
    }

private:
    CompletionSource<bool>::Awaiter inner;
};

}  // namespace detail

/// A handle to a running tween (or sequence, or delayed call). Cheap to copy; every copy names the
/// same tween. A default handle names nothing and reads as killed. Settings are chained and take
/// effect when set before the tween's first update (the frame after it was made):
///
///     MoveTo(door, open, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).SetOwner(*this);
///     co_await ScaleTo(badge, 1.2f, 0.5f).SetEase(Ease::OutBack);   // in a routine
///
/// A tween ends by completing (its OnComplete runs, awaiters resume), by Complete() (jumps to the end
/// and completes), or by being killed: Kill(), KillTarget/KillId/KillOwnedBy, or the end of its owner or
/// target. A killed tween runs no further callback; `co_await tween` then throws TaskCanceled into the
/// awaiting routine (which ends quietly unless it catches it), and `co_await tween.WaitEnd()` gives false.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> s) : state(std::move(s)) {}

    Tween& SetEase(Ease ease);
    /// Any function of progress in [0, 1]: a lambda or a Curve.
    Tween& SetEase(EaseFunction ease);
    Tween& SetDelay(float seconds);
    /// `count` plays in all (1 plays once); -1 loops until killed.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Counts unscaled time, so it runs while the game's time scale is 0 (menus, pauses).
    Tween& SetUnscaled(bool unscaled = true);
    /// The end value is an offset from the value at the start.
    Tween& SetRelative(bool relative = true);
    Tween& SetId(std::string id);
    /// Names the animated thing for KillTarget; with a Watch() the tween also ends with it.
    Tween& SetTarget(const void* target);
    template <class T>
    requires requires(const T& t) { t.Watch(); }
    Tween& SetTarget(const T& target) {
        SetTarget(static_cast<const void*>(&target));
        if (state) state->targetLife = target.Watch();
        return *this;
    }
    /// Ends quietly (no completion) with the owner: a component, an object, a LifeToken.
    Tween& SetOwner(LifeWatch owner);
    template <class O>
    requires requires(const O& o) { o.Watch(); }
    Tween& SetOwner(const O& owner) { return SetOwner(owner.Watch()); }

    /// When the delay is over and the start values are taken.
    Tween& OnStart(std::function<void()> f);
    /// After every update that moved it.
    Tween& OnUpdate(std::function<void()> f);
    /// At the end of each loop.
    Tween& OnStepComplete(std::function<void()> f);
    /// Once, when it completes (not when it is killed).
    Tween& OnComplete(std::function<void()> f);
    /// Lets a tween that nobody can watch (its thing far off the screen) skip its work: while `asleep`
    /// returns true its time still counts, but it writes nothing and calls nothing; at the first update
    /// where it returns false the tween moves to where it would have been in one go (the loop ends it
    /// passed meanwhile run then). It is never asked before the tween has begun or once its end is
    /// due, so starting and completing happen on time. Meant for endless loops without callbacks.
    Tween& SleepWhile(std::function<bool()> asleep);

    Tween& Pause();
    Tween& Play();
    /// Ends it where it is, without completion. On a tween inside a sequence this acts on the sequence.
    void Kill();
    /// Jumps to its end (of the current loop when endless) and completes it.
    void Complete();

    /// `co_await tween.Wait()` (or `co_await tween`): resumes when it completes; throws TaskCanceled
    /// into the routine when it is killed.
    [[nodiscard]] detail::TweenAwaiter<true> Wait() const;
    /// `bool completed = co_await tween.WaitEnd();` false when it was killed.
    [[nodiscard]] detail::TweenAwaiter<false> WaitEnd() const;
    [[nodiscard]] detail::TweenAwaiter<true> operator co_await() const { return Wait(); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(state); }
    /// Neither completed nor killed.
    [[nodiscard]] bool IsActive() const { return state && state->Active(); }
    [[nodiscard]] bool IsComplete() const {
        return state && state->phase == detail::TweenState::Phase::Completed;
    }
    [[nodiscard]] bool IsKilled() const {
        return !state || state->phase == detail::TweenState::Phase::Killed;
    }
    /// Seconds of one loop (a sequence: its timeline).
    [[nodiscard]] float Duration() const { return state ? static_cast<float>(state->duration) : 0.f; }
    [[nodiscard]] const std::shared_ptr<detail::TweenState>& State() const { return state; }

protected:
    std::shared_ptr<detail::TweenState> state;
};

}  // namespace engine
