/*
 * Runs the verify command. It checks the port options and opens the codeplug file, then makes one
 * compare run on the radio through runOnRadio, records it in the programming log and judges the
 * outcome. A run that ended with a status other than success returns that status. Otherwise the
 * list of differences decides between success and NotAsWritten. Differences go to stdout through
 * printDifferences, while the summary line goes to stderr.
 */
#include <iostream>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/command_context.h"
#include "cli/exit_status.h"
#include "cli/radio_run.h"
#include "words/message_text.h"

namespace hm3300::cli {

namespace {

int verify(const Arguments& arguments, CommandContext& context) {
    std::string error;
    // Port options are checked before the file is opened, so a usage error returns without reading
    // the file.
    const auto radio = radioOptions(arguments, error);
    if (!radio) {
        return usageError(verifyCommand(), error);
    }
    const std::string& input = arguments.positional().front();
    if (!context.open(input)) {
        return ExitStatus::FileError;
    }
    const RadioRun run = runOnRadio(*radio, link::RunMode::Compare, context.codeplug, input);
    // Every run is handed to keepInLog, whatever its status. A log that cannot be written only
    // prints a warning and leaves the exit status alone.
    if (const auto warning = keepInLog(link::RunMode::Compare, run, input); !warning.empty()) {
        std::cerr << "hm3300d-cli: warning: " << warning << "\n";
    }
    // A failed or stopped run returns here, before its differences are looked at, so they are
    // never printed.
    if (run.status != ExitStatus::Success) {
        return run.status;
    }
    const auto& differences = run.outcome.differences;
    if (differences.empty()) {
        std::cerr << "the radio on " << radio->session.portPath << " holds what " << input
                  << " would write\n";
        return ExitStatus::Success;
    }
    // The sides name the codeplug first and the radio second. The summary counts places: "1 place"
    // for a single difference, "3 places" for three.
    printDifferences(run.outcome, compare::Sides::CodeplugAndRadio);
    std::cerr << "the radio on " << radio->session.portPath << " differs from " << input << " in "
              << differences.size() << (differences.size() == 1 ? " place" : " places") << "\n";
    return ExitStatus::NotAsWritten;
}

}  // namespace

// Made once, on the first call, and returned by reference to every caller.
const Command& verifyCommand() {
    static const Command command{
        "verify",
        "compare the radio with what a codeplug file would write",
        "Usage: hm3300d-cli verify --port PATH [OPTIONS] FILE.p46\n"
        "\n"
        "Reads the radio on the serial device PATH and compares it with what a write of\n"
        "FILE.p46 would leave in it: every byte a write sends, but the channel the radio\n"
        "starts on, which the radio moves itself. Every difference is listed on stdout,\n"
        "one per line, by channel and field, then by option, in FILE.p46's value first\n"
        "(\"CH012 receive tone: codeplug D023N, radio D023I\"), or by block and byte for a\n"
        "byte no field reads. This is also what a write of FILE.p46 would change.\n"
        "Nothing is written to the radio, and no codeplug file is written; the\n"
        "comparison is recorded in the programming log. FILE.p46 is checked first, as\n"
        "the write command does. Progress goes to stderr; a comparison takes about 22\n"
        "seconds, or about 7 with --fast.\n"
        "\n"
        "Options:\n"
        "  --single-head                 the cable is single-head and echoes every byte;\n"
        "                                compared as a write then sends it, VOX off\n"
        "  --lang chinese|english|taiwan language of the check's messages (default chinese)\n"
        "  --fast                        end each wait as soon as the radio's reply is in,\n"
        "                                instead of always waiting the protocol's full time\n"
        "  --trace FILE                  write every frame sent and received to FILE\n"
        "\n"
        "Exit status: 0 the radio holds what FILE.p46 would write, 7 they differ (the\n"
        "differences are listed), 1 the radio did not answer as expected, 2 usage,\n"
        "3 FILE.p46 cannot be read, the trace cannot be written or the language pack is\n"
        "damaged, 4 FILE.p46 cannot be written to a radio, 5 the port cannot be opened,\n"
        "129 stopped by SIGHUP, 130 stopped by Ctrl-C or SIGTERM.\n",
        {"--port", "--lang", "--trace"},
        {"--single-head", "--fast"},
        1,
        "one codeplug file",
        verify,
    };
    return command;
}

}  // namespace hm3300::cli
