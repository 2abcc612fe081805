#pragma once
// Ctrl-C, SIGTERM and SIGHUP (the terminal closed) ask the radio runs to stop while the
// handlers are installed: every run in progress, however many there are side by side, stops
// after its exchange in progress and still sends the end command. A second signal ends the
// program at once, as it would without the handlers. A wait for input is interrupted too.
// Only the outermost of nested installations installs and removes the handlers.

#include <array>
#include <csignal>
#include <string>

namespace hm3300::cli {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Safe to ask from any thread.
    static bool requested();
    static int signal();
    // The exit status of a run the signal stopped: 129 for SIGHUP, 130 otherwise.
    static int exitStatus();
    // Why the run stopped: "Ctrl-C", "SIGTERM", "SIGHUP (the terminal was closed)".
    static std::string name();

private:
    static constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};
    std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace hm3300::cli
