#include "cli/stop_signals.h"

#include <atomic>

#include "cli/exit_status.h"

namespace hm3300::cli {

namespace {

// Lock-free, so the handler may set it and the runs' threads read it.
std::atomic<int> stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);
// Installations in progress; installed and removed on the thread that runs the command.
int depth = 0;

extern "C" void requestStop(int signal) {
    stopSignal.store(signal);
}

}  // namespace

StopSignals::StopSignals() {
    if (depth++ > 0) {
        return;
    }
    stopSignal.store(0);
    struct sigaction action {};
    action.sa_handler = requestStop;
    // Without SA_RESTART, a read of the terminal returns at the signal.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &action, &previous_[i]);
    }
}

StopSignals::~StopSignals() {
    if (--depth > 0) {
        return;
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &previous_[i], nullptr);
    }
}

bool StopSignals::requested() {
    return stopSignal.load() != 0;
}

int StopSignals::signal() {
    return stopSignal.load();
}

int StopSignals::exitStatus() {
    return signal() == SIGHUP ? ExitStatus::HungUp : ExitStatus::Interrupted;
}

std::string StopSignals::name() {
    switch (signal()) {
        case SIGINT:
            return "Ctrl-C";
        case SIGHUP:
            return "SIGHUP (the terminal was closed)";
        default:
            return "SIGTERM";
    }
}

}  // namespace hm3300::cli
