/*
 * The wait functions fill a Scheduler::Wait and wrap it in a QueuedWait, which reaches the
 * scheduler only when it is awaited and its condition does not already hold.
 */
#include "engine/tasks/waits.h"

namespace engine {

detail::QueuedWait Seconds(float seconds, CancellationToken cancel) {
    Scheduler::Wait w;
    // A negative delay marks a wait without a timer, so -2 is raised to 0 and stays a timed wait.
    w.delay = seconds < 0.f ? 0.0 : seconds;
    w.cancel = std::move(cancel);
    return detail::QueuedWait(std::move(w));
}

detail::QueuedWait RealSeconds(float seconds, CancellationToken cancel) {
    Scheduler::Wait w;
    w.delay = seconds < 0.f ? 0.0 : seconds;
    w.realtime = true;
    w.cancel = std::move(cancel);
    return detail::QueuedWait(std::move(w));
}

detail::QueuedWait WaitUntil(std::function<bool()> condition, CancellationToken cancel) {
    Scheduler::Wait w;
    w.condition = std::move(condition);
    w.cancel = std::move(cancel);
    return detail::QueuedWait(std::move(w));
}

detail::QueuedWait WaitWhile(std::function<bool()> condition, CancellationToken cancel) {
    return WaitUntil([c = std::move(condition)] { return !c(); }, std::move(cancel));
}

void CancellationToken::ThrowIfCanceled() const {
    if (IsCanceled()) throw TaskCanceled();
}

}  // namespace engine
