#pragma once
// What the read, write and verify commands share: the --port, --single-head, --fast,
// --trace and --no-verify options, and one programming run through the radio session, as
// the window's Read, Write and Compare with radio perform it. Every run with a radio is kept
// in the programming log. While the stop
// signals are installed (cli/stop_signals.h) a run stops after the exchange in progress; the
// end command still goes out so the radio leaves programming.

#include <optional>
#include <string>

#include "compare/difference_words.h"
#include "link/radio_session.h"
#include "logbook/run_record.h"
#include "model/codeplug.h"

namespace hm3300::cli {

class Arguments;

struct RadioOptions {
    link::SessionOptions session;
    std::string tracePath;  // empty: no trace
};

// Empty, with `error` set, when --port is missing.
std::optional<RadioOptions> radioOptions(const Arguments& arguments, std::string& error);

// One run as it ended.
struct RadioRun {
    link::RunOutcome outcome;
    int status = 0;
    // Why the run did not start: the trace cannot be written (status 3).
    std::string traceProblem;
    // The port was opened and the run talked to the radio.
    bool started = false;
    // What the programming log records of the run, but for the codeplug file.
    logbook::RunFacts facts;
};

// One run in `mode` over `codeplug`; a read replaces `codeplug` only when it succeeds.
// Prints nothing; `progress` gets the gauge.
RadioRun runRadio(const RadioOptions& options, link::RunMode mode, model::Codeplug& codeplug,
                  const link::ProgressCallback& progress);

// Appends the record of a run that started to the programming log, naming `codeplugFile`;
// the warning when it cannot be, which fails nothing. A run that never reached a radio (the
// port could not be opened, the codeplug cannot be written) leaves no record.
model::Message keepInLog(link::RunMode mode, const RadioRun& run, const std::string& codeplugFile);

// What the user should know of `run`, on stderr, each line starting with `prefix`
// ("hm3300d-cli: ", or "hm3300d-cli: PORT: " for one of several radios); a refused write
// lists its problems on stdout, naming `fileName`, and a write the radio does not hold lists
// the differences there, after the port of one of several radios.
void reportRun(const RadioRun& run, link::RunMode mode, const std::string& fileName,
               const std::string& prefix);

// runRadio with the stop signals installed and the gauge as a progress line on stderr, then
// reportRun.
RadioRun runOnRadio(const RadioOptions& options, link::RunMode mode, model::Codeplug& codeplug,
                    const std::string& fileName);

// The differences of `outcome` on stdout, one a line in English, each after `linePrefix`.
void printDifferences(const link::RunOutcome& outcome, compare::Sides sides,
                      const std::string& linePrefix = {});

}  // namespace hm3300::cli
