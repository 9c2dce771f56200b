/*
 * Lets coroutines wait for a result that a callback delivers once. Wait gives an awaiter that
 * either passes straight through, when the result is in, or adds its coroutine to the shared
 * state's list; the first setter to arrive stores a value or an exception and resumes that list on
 * its own call stack.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/tasks/task.h"

namespace engine {

/// A result that arrives later, from a callback. Routines `co_await source.Wait()`; SetResult resumes
/// them at once, in the order they began to wait. Waiters whose routine has died are skipped.
/// Copies share one state.
template <class T = void>
class CompletionSource {
    // The handle cannot tell whether its coroutine may still be resumed, so the routine is kept
    // beside it to be asked.
    struct Waiter {
        std::shared_ptr<Routine> routine;
        std::coroutine_handle<> handle;
    };
    struct State {
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
        std::exception_ptr error;
        bool done = false;
        std::vector<Waiter> waiters;
    };

public:
    CompletionSource() : state(std::make_shared<State>()) {}

    [[nodiscard]] bool Done() const { return state->done; }

    // The first outcome wins; later calls return false and change nothing. The arguments construct
    // the value in place, and for void there are none.
    template <class... V>
    bool SetResult(V&&... v) {
        if (state->done) return false;
        if constexpr (std::is_void_v<T>)
            state->value = true;
        else
            state->value.emplace(std::forward<V>(v)...);
        Finish();
        return true;
    }
    bool SetException(const std::exception_ptr& e) {
        if (state->done) return false;
        state->error = e;
        Finish();
        return true;
    }
    bool SetCanceled() { return SetException(std::make_exception_ptr(TaskCanceled())); }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> s) : state(std::move(s)) {}
        bool await_ready() const noexcept { return state->done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            state->waiters.push_back({h.promise().routine, h});
        }
        // Returns a copy, so several waiters can each read the same stored value.
        T await_resume() {
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) return *state->value;
        }

    private:
        std::shared_ptr<State> state;
    };
    [[nodiscard]] Awaiter Wait() const { return Awaiter(state); }

private:
    void Finish() {
        // Set before anyone resumes: a routine that waits again at once passes through await_ready
        // instead of joining a list that is not walked again.
        state->done = true;
        // A resumed routine may destroy this source, so the state is held locally and the loop
        // uses only locals.
        auto keep = state;
        auto waiters = std::move(keep->waiters);
        // Liveness is asked just before each resume, because an earlier waiter may have stopped a
        // later one. A waiter without a routine is always resumed.
        for (auto& w : waiters)
            if (!w.routine || w.routine->Alive()) w.handle.resume();
    }
    std::shared_ptr<State> state;
};

}  // namespace engine
