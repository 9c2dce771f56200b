#include "engine/tasks/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void detail::PromiseBase::OnRootFinished(Routine& routine, const std::exception_ptr& error) noexcept {
    routine.finished = true;
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const TaskCanceled&) {
        // A cancelled routine ends quietly.
    } catch (...) {
        Log::Exception(routine.name.empty() ? std::string_view("routine") : std::string_view(routine.name));
    }
}

Scheduler::~Scheduler() {
    Clear();
}

RoutineHandle Scheduler::Start(Task<> task, std::string_view name) {
    return StartOwned(LifeWatch{}, std::move(task), name);
}

RoutineHandle Scheduler::StartOwned(LifeWatch owner, Task<> task, std::string_view name) {
    auto handle = task.Release();
    if (!handle) return {};
    auto routine = std::make_shared<Routine>();
    routine->scheduler = this;
    routine->owned = true;
    routine->owner = std::move(owner);
    routine->name = name;
    routine->root = handle;
    // An owner given as an empty watch means "no owner".
    if (!routine->owner.Alive()) routine->owned = false;
    handle.promise().routine = routine;
    routines.push_back(routine);
    handle.resume();
    return RoutineHandle(routine);
}

void Scheduler::StopOwnedBy(const LifeWatch& owner) {
    for (auto& r : routines)
        if (r->owned && r->owner.SameAs(owner)) r->stopped = true;
}

void Scheduler::Enqueue(Wait wait) {
    if (wait.delay >= 0.0) wait.until = wait.delay + (wait.realtime ? time.unscaledTime : time.time);
    switch (wait.when) {
        case When::Frame:
            frameWaits.push_back(std::move(wait));
            break;
        case When::PhysicsStep:
            physicsWaits.push_back(std::move(wait));
            break;
        case When::EndOfFrame:
            endWaits.push_back(std::move(wait));
            break;
    }
}

void Scheduler::RunQueue(When when) {
    std::vector<Wait>& queue = when == When::Frame         ? frameWaits
                               : when == When::PhysicsStep ? physicsWaits
                                                           : endWaits;
    // Worked in place, by index: resuming may enqueue (and so move the list), and what it enqueues,
    // after `count`, waits for the next pass. The waits still waiting close up in their order ahead of
    // those; the slots of the rest are dropped at the end.
    const size_t count = queue.size();
    size_t kept = 0;
    // (The clocks stand still while a queue runs.)
    const double now = time.time, nowReal = time.unscaledTime;
    auto due = [&](const Wait& w) { return (w.realtime ? nowReal : now) >= w.until; };
    auto keep = [&](size_t i) {
        if (kept != i) queue[kept] = std::move(queue[i]);
        ++kept;
    };
    for (size_t i = 0; i < count; ++i) {
        // A timed wait that nothing can cancel and whose time has not come stays, unread: most of
        // a level's routines wait so. Were its routine over, Collect drops it at the end of the frame.
        if (const Wait& w = queue[i]; w.delay >= 0.0 && !w.cancel.CanBeCanceled() && !due(w)) {
            keep(i);
            continue;
        }
        if (!queue[i].routine || !queue[i].routine->Alive()) continue;
        bool resume = false;
        if (queue[i].cancel.IsCanceled()) {
            *queue[i].canceledFlag = true;
            resume = true;
        } else if (queue[i].delay >= 0.0) {
            resume = due(queue[i]);
        } else if (queue[i].condition) {
            // Held aside while it runs, in case it enqueues.
            std::function<bool()> condition = std::move(queue[i].condition);
            try {
                resume = condition();
            } catch (...) {
                *queue[i].errorSlot = std::current_exception();
                resume = true;
            }
            queue[i].condition = std::move(condition);
        } else {
            resume = true;
        }
        if (!resume) {
            keep(i);
            continue;
        }
        // Hold the routine: resuming may end its owner.
        std::shared_ptr<Routine> routine = queue[i].routine;
        std::coroutine_handle<> handle = queue[i].handle;
        handle.resume();
    }
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(kept),
                queue.begin() + static_cast<std::ptrdiff_t>(count));
}

void Scheduler::RunPhysicsStep() {
    RunQueue(When::PhysicsStep);
}
void Scheduler::RunFrame() {
    RunQueue(When::Frame);
}
void Scheduler::RunEndOfFrame() {
    RunQueue(When::EndOfFrame);
}

void Scheduler::Collect() {
    auto dead =
        std::stable_partition(routines.begin(), routines.end(), [](const auto& r) { return r->Alive(); });
    std::vector<std::shared_ptr<Routine>> ended(std::make_move_iterator(dead),
                                                std::make_move_iterator(routines.end()));
    routines.erase(dead, routines.end());
    // Every wait belongs to a routine of the list: with none ended, none is dead.
    if (!ended.empty()) {
        auto drop = [](std::vector<Wait>& q) {
            std::erase_if(q, [](const Wait& w) { return !w.routine || !w.routine->Alive(); });
        };
        drop(frameWaits);
        drop(physicsWaits);
        drop(endWaits);
    }
    for (auto& r : ended) {
        // Destroying a frame runs destructors that may start or stop other routines: they land in
        // `routines`, which is no longer being walked.
        auto root = std::exchange(r->root, {});
        r->stopped = true;
        if (root) root.destroy();
    }
}

void Scheduler::Clear() {
    for (auto& r : routines) r->stopped = true;
    Collect();
    frameWaits.clear();
    physicsWaits.clear();
    endWaits.clear();
}

size_t Scheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(routines.begin(), routines.end(), [](const auto& r) { return r->Alive(); }));
}

}  // namespace engine
