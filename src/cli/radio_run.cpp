#include "cli/radio_run.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>

#include "cli/arguments.h"
#include "cli/command_context.h"
#include "cli/exit_status.h"
#include "cli/progress_line.h"
#include "link/link_trace.h"
#include "model/text_ids.h"
#include "port/event_loop_waiter.h"
#include "port/serial_port.h"
#include "words/message_text.h"

namespace hm3300::cli {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void requestStop(int signal) {
    stopSignal = signal;
}

// Ctrl-C, SIGTERM and SIGHUP (the terminal closed) ask the run to stop while the handlers
// are installed; a second one ends the program at once, as it would without them.
class StopSignals {
public:
    StopSignals() {
        stopSignal = 0;
        struct sigaction action {};
        action.sa_handler = requestStop;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            sigaction(kSignals[i], &action, &previous_[i]);
        }
    }
    ~StopSignals() {
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            sigaction(kSignals[i], &previous_[i], nullptr);
        }
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static bool requested() { return stopSignal != 0; }
    static int signal() { return stopSignal; }

private:
    static constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};
    std::array<struct sigaction, kSignals.size()> previous_{};
};

int exitStatusOf(const link::RunOutcome& outcome) {
    switch (outcome.failure) {
        case link::RunFailure::None:
            return ExitStatus::Success;
        case link::RunFailure::NotWritable:
        case link::RunFailure::NotForThisRadio:
            return ExitStatus::NotWritable;
        case link::RunFailure::PortUnavailable:
            return ExitStatus::PortUnavailable;
        case link::RunFailure::LinkFailed:
            return ExitStatus::LinkFailed;
        case link::RunFailure::Interrupted:
            return StopSignals::signal() == SIGHUP ? ExitStatus::HungUp : ExitStatus::Interrupted;
    }
    return ExitStatus::LinkFailed;
}

// Why the run stopped, when a signal stopped it: "Ctrl-C", "SIGTERM", "SIGHUP".
std::string stopSignalName() {
    switch (StopSignals::signal()) {
        case SIGINT:
            return "Ctrl-C";
        case SIGHUP:
            return "SIGHUP (the terminal was closed)";
        default:
            return "SIGTERM";
    }
}

void report(const link::RunOutcome& outcome, link::RunMode mode, const std::string& fileName) {
    const bool reading = mode == link::RunMode::Read;
    for (const model::Message& warning : outcome.warnings) {
        std::cerr << "hm3300d-cli: warning: " << warning << "\n";
    }
    switch (outcome.failure) {
        case link::RunFailure::None:
            return;
        case link::RunFailure::NotWritable:
            printWriteProblems(fileName, outcome.problems, "nothing was sent to the radio");
            return;
        case link::RunFailure::PortUnavailable:
        case link::RunFailure::NotForThisRadio:
            std::cerr << "hm3300d-cli: " << outcome.description << "\n";
            break;
        case link::RunFailure::Interrupted:
            std::cerr << "hm3300d-cli: " << (reading ? "the read" : "the write") << " was "
                      << outcome.description << " by " << stopSignalName()
                      << "; the radio left programming mode"
                      << (reading ? ", nothing was saved" : "") << "\n";
            break;
        case link::RunFailure::LinkFailed:
            std::cerr << "hm3300d-cli: " << (reading ? "the read" : "the write")
                      << " failed: " << outcome.description << "\n";
            break;
    }
    if (outcome.radioHoldsMix) {
        std::cerr << "hm3300d-cli: " << model::Message(model::TextId::RadioHoldsMix) << "\n";
    }
}

}  // namespace

std::optional<RadioOptions> radioOptions(const Arguments& arguments, std::string& error) {
    const auto path = arguments.value("--port");
    if (!path || path->empty()) {
        error = "--port names no serial device (for example --port /dev/ttyUSB0)";
        return std::nullopt;
    }
    const link::Pacing pacing = arguments.has("--fast") ? link::Pacing::Fast : link::Pacing::Fixed;
    return RadioOptions{{*path, arguments.has("--single-head"), pacing},
                        arguments.value("--trace").value_or("")};
}

int runOnRadio(const RadioOptions& options, link::RunMode mode, model::Codeplug& codeplug,
               const std::string& fileName) {
    std::ofstream traceFile;
    std::unique_ptr<link::LinkTrace> trace;
    if (!options.tracePath.empty()) {
        traceFile.open(options.tracePath, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            std::cerr << "hm3300d-cli: " << options.tracePath << ": cannot be written\n";
            return ExitStatus::FileError;
        }
        trace = std::make_unique<link::LinkTrace>(traceFile);
    }

    port::SerialPortProvider ports;
    port::EventLoopWaiter waiter;
    link::RadioSession session(ports, waiter, codeplug);
    session.setTrace(trace.get());
    link::RunOutcome outcome = session.open(mode, options.session);
    if (outcome.ok()) {
        const StopSignals stopSignals;
        session.setStopRequest(&StopSignals::requested);
        ProgressLine progress(std::cerr, mode == link::RunMode::Read ? "reading" : "writing",
                              ::isatty(STDERR_FILENO));
        outcome =
            session.run([&progress](int value, int maximum) { progress.show(value, maximum); });
        session.close();
        progress.finish();
    }
    report(outcome, mode, fileName);
    return exitStatusOf(outcome);
}

}  // namespace hm3300::cli
