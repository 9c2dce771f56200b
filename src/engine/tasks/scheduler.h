#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/time.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace engine {

/// Runs routines on the main thread. The engine's frame calls the Run* steps in their order; a wait
/// registered during a step resumes at the earliest in the next such step.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Starts `task` at once. With an owner it ends when the owner ends; without one it is
    /// fire-and-forget. A failure that escapes the routine is logged with `name`.
    RoutineHandle Start(Task<> task, std::string_view name = {});
    template <class Owner>
    RoutineHandle Start(const Owner& owner, Task<> task, std::string_view name = {}) {
        return StartOwned(owner.Watch(), std::move(task), name);
    }
    RoutineHandle StartOwned(LifeWatch owner, Task<> task, std::string_view name);

    /// Stops every routine whose owner is `owner` (compared by identity of the token).
    void StopOwnedBy(const LifeWatch& owner);

    void RunPhysicsStep();
    void RunFrame();
    void RunEndOfFrame();
    /// Destroys the frames of finished and dead routines.
    void Collect();
    /// Stops and destroys everything (at engine shutdown).
    void Clear();

    [[nodiscard]] size_t RunningCount() const;
    [[nodiscard]] const Time& GetTime() const { return time; }

    enum class When { Frame, PhysicsStep, EndOfFrame };
    struct Wait {
        std::shared_ptr<Routine> routine;
        std::coroutine_handle<> handle;
        When when = When::Frame;
        double delay = -1.0;    ///< Seconds to wait; negative for none. Enqueue makes it a deadline.
        double until = 0.0;     ///< Resume once the clock below reaches this.
        bool realtime = false;  ///< Count unscaled time instead of game time.
        std::function<bool()> condition;  ///< Resume once it returns true (checked each frame).
        CancellationToken cancel;
        bool* canceledFlag = nullptr;             ///< Set when resumed through cancellation.
        std::exception_ptr* errorSlot = nullptr;  ///< Where a failed condition puts its exception.
    };
    void Enqueue(Wait wait);

private:
    void RunQueue(When when);

    const Time& time;
    std::vector<std::shared_ptr<Routine>> routines;
    std::vector<Wait> frameWaits, physicsWaits, endWaits;
};

}  // namespace engine
