/*
 * Carries out one read, write or comparison between a codeplug and the radio over a serial port,
 * for the radio commands. radioOptions turns the command line into session settings. runOnRadio
 * wraps runRadio in a progress line on stderr and then calls reportRun, which puts a failure into
 * words. keepInLog is a separate step that appends the run to the programming log. runRadio opens,
 * runs and closes the session and turns its outcome into an exit status, while StopSignals lets a
 * signal end the run.
 */
#include "cli/radio_run.h"

#include <unistd.h>

#include <QElapsedTimer>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "cli/arguments.h"
#include "cli/command_context.h"
#include "cli/exit_status.h"
#include "cli/progress_line.h"
#include "cli/stop_signals.h"
#include "fleet/radio_identity.h"
#include "link/link_trace.h"
#include "logbook/programming_log.h"
#include "model/text_ids.h"
#include "port/event_loop_waiter.h"
#include "port/serial_port.h"
#include "words/language_pack.h"
#include "words/message_text.h"

namespace hm3300::cli {

namespace {

std::string absolute(const std::string& path) {
    std::error_code error;
    // An empty path stays empty, so an unset trace path is not turned into the current folder; the
    // error_code form keeps a failure from throwing.
    return path.empty() ? path : std::filesystem::absolute(path, error).string();
}

int exitStatusOf(const link::RunOutcome& outcome) {
    // NotWritable and NotForThisRadio share one status.
    switch (outcome.failure) {
        case link::RunFailure::None:
            return ExitStatus::Success;
        case link::RunFailure::NotWritable:
        case link::RunFailure::NotForThisRadio:
            return ExitStatus::NotWritable;
        case link::RunFailure::NotVerified:
            return ExitStatus::NotAsWritten;
        case link::RunFailure::PortUnavailable:
            return ExitStatus::PortUnavailable;
        case link::RunFailure::LinkFailed:
            return ExitStatus::LinkFailed;
        case link::RunFailure::Interrupted:
            // An interrupted run takes the status StopSignals gives for the signal that stopped
            // it.
            return StopSignals::exitStatus();
    }
    // Reached only for a failure value that none of the cases name.
    return ExitStatus::LinkFailed;
}

// Compare, like any mode not named above, falls through to "the comparison".
std::string runName(link::RunMode mode) {
    switch (mode) {
        case link::RunMode::Read:
            return "the read";
        case link::RunMode::Write:
            return "the write";
        case link::RunMode::Compare:
            break;
    }
    return "the comparison";
}

// What the progress line says the run is doing.
std::string progressVerb(link::RunMode mode) {
    switch (mode) {
        case link::RunMode::Read:
            return "reading";
        case link::RunMode::Write:
            return "writing";
        case link::RunMode::Compare:
            break;
    }
    return "comparing";
}

// reportRun strips this from the start of its prefix for the difference lines it prints to stdout.
constexpr std::string_view kProgram = "hm3300d-cli: ";

}  // namespace

std::optional<RadioOptions> radioOptions(const Arguments& arguments, std::string& error) {
    const auto path = arguments.value("--port");
    // A missing --port and an empty one give the same error, with an example device path.
    if (!path || path->empty()) {
        error = "--port names no serial device (for example --port /dev/ttyUSB0)";
        return std::nullopt;
    }
    const link::Pacing pacing = arguments.has("--fast") ? link::Pacing::Fast : link::Pacing::Fixed;
    // Verifying is on unless --no-verify is given; an empty trace path means no trace.
    return RadioOptions{
        {*path, arguments.has("--single-head"), pacing, !arguments.has("--no-verify")},
        arguments.value("--trace").value_or("")};
}

void printDifferences(const link::RunOutcome& outcome, compare::Sides sides,
                      const std::string& linePrefix) {
    // Differences are always worded from the built-in English pack, whatever --lang says.
    const words::LanguagePack& english = words::LanguagePack::builtin(words::Language::English);
    for (const compare::Difference& difference : outcome.differences) {
        std::cout << linePrefix << compare::lineOf(difference, sides, english) << "\n";
    }
}

RadioRun runRadio(const RadioOptions& options, link::RunMode mode, model::Codeplug& codeplug,
                  const link::ProgressCallback& progress) {
    RadioRun run;
    run.facts.startedAt = QDateTime::currentDateTime();
    run.facts.port = options.session.portPath;
    std::ofstream traceFile;
    std::unique_ptr<link::LinkTrace> trace;
    if (!options.tracePath.empty()) {
        // The trace file is opened before the port: when it cannot be written the run ends with a
        // file error and the radio is never contacted.
        traceFile.open(options.tracePath, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            run.traceProblem = options.tracePath + ": cannot be written";
            run.status = ExitStatus::FileError;
            return run;
        }
        trace = std::make_unique<link::LinkTrace>(traceFile);
        run.facts.tracePath = options.tracePath;
    }

    QElapsedTimer elapsed;
    elapsed.start();
    port::SerialPortProvider ports;
    port::EventLoopWaiter waiter;
    // Declared after the trace and its file, so the session is destroyed before them and its trace
    // pointer never outlives what it points to; with no trace path that pointer is null.
    link::RadioSession session(ports, waiter, codeplug);
    session.setTrace(trace.get());
    // The session is given StopSignals::requested, which is how a signal reaches the run.
    session.setStopRequest(&StopSignals::requested);
    run.outcome = session.open(mode, options.session);
    run.started = run.outcome.ok();
    // A session that failed to open is neither run nor closed, and started stays false, which
    // keepInLog uses to log nothing.
    if (run.started) {
        run.outcome = session.run(progress);
        session.close();
    }
    // The time covers opening and running the session, not the trace file setup.
    run.facts.milliseconds = elapsed.elapsed();
    // After a write the own ID comes from the codeplug that was sent, even when the write failed;
    // after a read or comparison, only a successful run counts.
    if (mode == link::RunMode::Write || run.outcome.ok()) {
        run.facts.ownId = fleet::ownIdOf(codeplug);
    }
    run.status = exitStatusOf(run.outcome);
    return run;
}

model::Message keepInLog(link::RunMode mode, const RadioRun& run, const std::string& codeplugFile) {
    // A run that never reached the radio leaves no log entry and gives an empty message.
    if (!run.started) {
        return {};
    }
    logbook::RunFacts facts = run.facts;
    // The log lives elsewhere: its paths hold from any folder.
    facts.codeplugFile = absolute(codeplugFile);
    facts.tracePath = absolute(facts.tracePath);
    logbook::LogRecord record = logbook::recordOfRun(mode, run.outcome, facts);
    // The command line compares a file with the radio by its verify command, and the log
    // says so; the window's Compare with radio is a "compare".
    if (mode == link::RunMode::Compare) {
        record.operation = logbook::Operation::Verify;
    }
    // Returns what the append gives back, for the caller to show.
    return logbook::ProgrammingLog().append(record);
}

void reportRun(const RadioRun& run, link::RunMode mode, const std::string& fileName,
               const std::string& prefix) {
    const link::RunOutcome& outcome = run.outcome;
    const bool reading = mode == link::RunMode::Read;
    // A trace file that cannot be written is the only thing reported, since the run never began.
    if (!run.traceProblem.empty()) {
        std::cerr << prefix << run.traceProblem << "\n";
        return;
    }
    // Warnings come before any failure and are printed even for a run that succeeded.
    for (const model::Message& warning : outcome.warnings) {
        std::cerr << prefix << "warning: " << warning << "\n";
    }
    switch (outcome.failure) {
        case link::RunFailure::None:
            return;
        case link::RunFailure::NotWritable:
            // A refused write is left entirely to printWriteProblems, and the mixed-contents note
            // below is not printed for it.
            printWriteProblems(fileName, outcome.problems, "nothing was sent to the radio");
            return;
        case link::RunFailure::PortUnavailable:
        case link::RunFailure::NotForThisRadio:
            std::cerr << prefix << outcome.description << "\n";
            break;
        // With the plain prefix "hm3300d-cli: " the difference lines get no prefix; with
        // "hm3300d-cli: X: " each one starts "X: ".
        case link::RunFailure::NotVerified:
            // One of several radios names its port before each line.
            printDifferences(
                outcome, compare::Sides::WrittenAndRadio,
                prefix.starts_with(kProgram) ? prefix.substr(kProgram.size()) : std::string());
            std::cerr << prefix << outcome.description << "\n";
            break;
        case link::RunFailure::Interrupted:
            // For a read this gives "the read was <description> by <signal>; the radio left
            // programming mode, nothing was saved"; a write whose verifying read was stopped names
            // that read instead.
            std::cerr << prefix
                      << (outcome.writtenNotVerified
                              ? "the write went through, but its verifying read"
                              : runName(mode))
                      << " was " << outcome.description << " by " << StopSignals::name()
                      << "; the radio left programming mode"
                      << (reading ? ", nothing was saved" : "") << "\n";
            break;
        case link::RunFailure::LinkFailed:
            // After a write that went through, the description stands alone instead of following
            // "the write failed: ".
            if (outcome.writtenNotVerified) {
                std::cerr << prefix << outcome.description << "\n";
            } else {
                std::cerr << prefix << runName(mode) << " failed: " << outcome.description << "\n";
            }
            break;
    }
    // Checked after every failure except a refused write, whatever else was printed.
    if (outcome.radioHoldsMix) {
        std::cerr << prefix << model::Message(model::TextId::RadioHoldsMix) << "\n";
    }
}

RadioRun runOnRadio(const RadioOptions& options, link::RunMode mode, model::Codeplug& codeplug,
                    const std::string& fileName) {
    const StopSignals stopSignals;
    // The line is redrawn in place only when stderr is a terminal.
    ProgressLine progress(std::cerr, progressVerb(mode), ::isatty(STDERR_FILENO));
    bool started = false;
    RadioRun run = runRadio(options, mode, codeplug, [&](int value, int maximum) {
        // Records that the radio reported progress at all, so a run that failed before that prints
        // no empty progress line.
        started = true;
        if (link::showsVerifyingRead(value, maximum)) {
            // The verb changes once the gauge shows the verifying read; setVerb does nothing when
            // it is already "verifying".
            progress.setVerb("verifying");
        }
        progress.show(value, maximum);
    });
    if (started) {
        progress.finish();
    }
    // The single-radio prefix, so the differences on stdout get no prefix.
    reportRun(run, mode, fileName, "hm3300d-cli: ");
    return run;
}

}  // namespace hm3300::cli
