#pragma once

#include <memory>

namespace engine {

/// Read side of a CancellationSource. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    [[nodiscard]] bool IsCanceled() const { return state && *state; }
    [[nodiscard]] bool CanBeCanceled() const { return static_cast<bool>(state); }
    /// Throws TaskCanceled when cancelled: call it between steps of a long routine.
    void ThrowIfCanceled() const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<bool> s) : state(std::move(s)) {}
    std::shared_ptr<bool> state;
};

/// Cancels the waits that were given its token: each resumes by throwing TaskCanceled.
class CancellationSource {
public:
    CancellationSource() : state(std::make_shared<bool>(false)) {}
    [[nodiscard]] CancellationToken Token() const { return CancellationToken(state); }
    void Cancel() { *state = true; }
    [[nodiscard]] bool IsCanceled() const { return *state; }

private:
    std::shared_ptr<bool> state;
};

}  // namespace engine
