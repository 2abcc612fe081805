#pragma once
// What the read, write and verify commands share: the --port, --single-head, --fast, --trace
// and --no-verify options, and one programming run through the radio session, as the
// window's Read, Write and Compare with radio perform it, with a progress line on stderr.
// Ctrl-C, SIGTERM or SIGHUP stops the run after the exchange in progress; the end command
// still goes out so the radio leaves programming.

#include <optional>
#include <string>

#include "compare/difference_words.h"
#include "link/radio_session.h"
#include "model/codeplug.h"
#include "model/value_texts.h"

namespace hm3300::cli {

class Arguments;

struct RadioOptions {
    link::SessionOptions session;
    std::string tracePath;  // empty: no trace
};

// Empty, with `error` set, when --port is missing.
std::optional<RadioOptions> radioOptions(const Arguments& arguments, std::string& error);

// How a run ended, and the exit status that says so.
struct RadioResult {
    int status = 0;
    link::RunOutcome outcome;
};

// One run in `mode` over `codeplug`; a read replaces `codeplug` only when it succeeds. A
// write is verified unless --no-verify was given. Reports any failure on stderr (a refused
// write lists its problems on stdout, naming `fileName`; a write the radio does not hold
// lists the differences on stdout).
RadioResult runOnRadio(const RadioOptions& options, link::RunMode mode, model::Codeplug& codeplug,
                       const model::ValueTexts& texts, const std::string& fileName);

// The differences of `outcome` on stdout, one a line, in English.
void printDifferences(const link::RunOutcome& outcome, compare::Sides sides);

}  // namespace hm3300::cli
