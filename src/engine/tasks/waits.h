#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/scheduler.h"

namespace engine {

namespace detail {

/// Suspends the awaiting routine into one of the scheduler's queues.
class QueuedWait {
public:
    explicit QueuedWait(Scheduler::Wait w) : wait(std::move(w)) {}
    bool await_ready() const {
        if (wait.cancel.IsCanceled()) return true;
        return wait.condition && wait.condition();
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Scheduler::Wait w = std::move(wait);
        w.routine = h.promise().routine;
        w.handle = h;
        w.canceledFlag = &canceled;
        w.errorSlot = &error;
        if (!w.routine || !w.routine->scheduler)
            throw std::logic_error("a wait outside a started routine: start it with Scheduler::Start");
        Scheduler* scheduler = w.routine->scheduler;
        scheduler->Enqueue(std::move(w));
    }
    void await_resume() const {
        if (error) std::rethrow_exception(error);
        if (canceled || wait.cancel.IsCanceled()) throw TaskCanceled();
    }

private:
    Scheduler::Wait wait;
    bool canceled = false;
    std::exception_ptr error;
};

}  // namespace detail

/// Resumes in the next frame's update step.
inline detail::QueuedWait NextFrame(CancellationToken cancel = {}) {
    Scheduler::Wait w;
    w.cancel = std::move(cancel);
    return detail::QueuedWait(std::move(w));
}

/// Resumes in the next physics step, before the world steps.
inline detail::QueuedWait NextPhysicsStep(CancellationToken cancel = {}) {
    Scheduler::Wait w;
    w.when = Scheduler::When::PhysicsStep;
    w.cancel = std::move(cancel);
    return detail::QueuedWait(std::move(w));
}

/// Resumes after this frame has been drawn.
inline detail::QueuedWait EndOfFrame(CancellationToken cancel = {}) {
    Scheduler::Wait w;
    w.when = Scheduler::When::EndOfFrame;
    w.cancel = std::move(cancel);
    return detail::QueuedWait(std::move(w));
}

/// Resumes once `seconds` of scaled game time have passed (never while the time scale is 0).
detail::QueuedWait Seconds(float seconds, CancellationToken cancel = {});
/// Resumes once `seconds` of unscaled time have passed.
detail::QueuedWait RealSeconds(float seconds, CancellationToken cancel = {});
/// Resumes in the first frame in which `condition` returns true (checked at once, then each frame).
detail::QueuedWait WaitUntil(std::function<bool()> condition, CancellationToken cancel = {});
detail::QueuedWait WaitWhile(std::function<bool()> condition, CancellationToken cancel = {});

}  // namespace engine
