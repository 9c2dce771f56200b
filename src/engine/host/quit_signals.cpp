#include "engine/host/quit_signals.h"

#include <csignal>
#include <stdexcept>

namespace engine {
namespace {

// The one thing a signal handler may touch; owned by the live QuitSignals.
volatile std::sig_atomic_t requestedSignal = 0;
bool installed = false;
struct sigaction previousInt {};
struct sigaction previousTerm {};

void OnSignal(int signal) {
    requestedSignal = signal;
}

void Arm() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // The first signal asks politely; the handler then resets, so a second one ends the process.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

QuitSignals::QuitSignals() {
    if (installed) throw std::logic_error("QuitSignals: only one may be installed at a time");
    installed = true;
    requestedSignal = 0;
    sigaction(SIGINT, nullptr, &previousInt);
    sigaction(SIGTERM, nullptr, &previousTerm);
    Arm();
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
    requestedSignal = 0;
    installed = false;
}

bool QuitSignals::Requested() const {
    return requestedSignal != 0;
}
int QuitSignals::Which() const {
    return requestedSignal;
}

void QuitSignals::Reset() {
    requestedSignal = 0;
    Arm();
}

}  // namespace engine
