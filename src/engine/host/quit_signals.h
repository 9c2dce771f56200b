#pragma once

namespace engine {

/// Turns SIGINT and SIGTERM into a request to quit that the main loop polls, so the game ends its
/// frame, raises Quitting and shuts down in order. The handler only sets a flag. A second signal of the
/// same kind, while the first is not yet handled, ends the process the usual way (for a hung shutdown).
///
/// At most one lives at a time (signal handlers are process-wide); its destructor restores the
/// previous handlers.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    [[nodiscard]] bool Requested() const;
    /// The signal that asked (SIGINT or SIGTERM), 0 for none.
    [[nodiscard]] int Which() const;
    /// Forgets a request and arms the handlers again.
    void Reset();
};

}  // namespace engine
