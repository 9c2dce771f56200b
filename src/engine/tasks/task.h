#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/lifetime.h"

namespace engine {

class Scheduler;

/// One started routine: the outermost task and every task it is awaiting share it. It dies with its
/// owner (a component or object), when stopped, or when it finishes; a dead routine is never resumed,
/// and its frames are destroyed by the scheduler.
struct Routine {
    Scheduler* scheduler = nullptr;
    LifeWatch owner;
    bool owned = false;
    bool finished = false;
    bool stopped = false;
    std::string name;
    std::coroutine_handle<> root;

    [[nodiscard]] bool Alive() const { return !finished && !stopped && (!owned || owner.Alive()); }
};

/// Thrown into a routine whose wait was cancelled through a CancellationToken.
struct TaskCanceled : std::exception {
    [[nodiscard]] const char* what() const noexcept override { return "task canceled"; }
};

namespace detail {

struct PromiseBase {
    std::shared_ptr<Routine> routine;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            PromiseBase& p = h.promise();
            if (p.continuation) return p.continuation;
            if (p.routine) OnRootFinished(*p.routine, p.error);
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    static void OnRootFinished(Routine& routine, const std::exception_ptr& error) noexcept;
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    auto get_return_object();
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    auto get_return_object();
    void return_void() noexcept {}
};

}  // namespace detail

/// A routine on the main thread. It starts when awaited or when handed to Scheduler::Start (or a
/// component's StartRoutine), and runs until its first wait at once.
///
///     Task<> Door::Open() {
///         co_await Seconds(0.5f);
///         co_await MoveTo(...);
///     }
///
/// g++ 12 miscompiles some forms inside `co_await`: name the task first (`auto t = f(); co_await t;`)
/// when its arguments are aggregates holding strings or capturing lambdas, avoid `co_await (c ? a : b)`,
/// and store an awaited result in a variable before branching on it.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle(h) {}
    Task(Task&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(handle); }
    [[nodiscard]] bool Done() const { return handle && handle.done(); }

    bool await_ready() const noexcept { return !handle || handle.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        handle.promise().routine = parent.promise().routine;
        handle.promise().continuation = parent;
        return handle;
    }
    T await_resume() {
        if (!handle) throw std::logic_error("awaited an empty task");
        auto& p = handle.promise();
        if (p.error) std::rethrow_exception(p.error);
        if constexpr (!std::is_void_v<T>) return std::move(*p.value);
    }

    /// Hands the coroutine over (to the scheduler, which then owns its frame).
    Handle Release() { return std::exchange(handle, {}); }

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

template <class T>
auto detail::Promise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline auto detail::Promise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

/// A started routine, as the starter sees it. Stop() ends it without resuming it again.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Routine> r) : routine(std::move(r)) {}
    [[nodiscard]] bool Running() const {
        auto r = routine.lock();
        return r && r->Alive();
    }
    void Stop() {
        if (auto r = routine.lock()) r->stopped = true;
    }

private:
    std::weak_ptr<Routine> routine;
};

}  // namespace engine
