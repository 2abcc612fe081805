/*
 * Defines the check command. It opens one codeplug file, runs codec::checkWritable on it, prints
 * any problems, and maps the result to an exit status. The static Command record pairs the help
 * text with the declared --lang option and the check handler.
 */
#include <iostream>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/command_context.h"
#include "cli/exit_status.h"
#include "words/message_text.h"

namespace hm3300::cli {

namespace {

int check(const Arguments& arguments, CommandContext& context) {
    const std::string& path = arguments.positional().front();
    // A file that cannot be opened ends with FileError before anything is checked.
    if (!context.open(path)) {
        return ExitStatus::FileError;
    }
    // Any problem makes the codeplug unwritable. The problems are printed with the file's path,
    // and the exit status is NotWritable, which the help text gives as 4.
    if (const auto problems = codec::checkWritable(context.codeplug); !problems.empty()) {
        printWriteProblems(path, problems, "the codeplug cannot be written to a radio as it is");
        return ExitStatus::NotWritable;
    }
    // The verdict goes to standard error, just as the problem lines are printed through
    // printWriteProblems.
    std::cerr << path << ": can be written to a radio\n";
    return ExitStatus::Success;
}

}  // namespace

const Command& checkCommand() {
    // A function-local static is built on the first call, so every call returns the same Command.
    static const Command command{
        "check",
        "tell whether a codeplug file can be written to a radio",
        "Usage: hm3300d-cli check FILE.p46 [--lang chinese|english|taiwan]\n"
        "\n"
        "Reads FILE.p46 and lists, one per line, every value a radio cannot take:\n"
        "frequencies off the 5 kHz / 6.25 kHz raster, receive frequencies outside the\n"
        "receive ranges chosen for band 1 and band 2, unknown tones, empty fields of a\n"
        "channel (only the alias and the voice mode may be empty), DTMF codes with\n"
        "characters other than 0-9 A-D * #, aliases longer than six characters, options\n"
        "outside their range. Value words of any language are accepted. A file cut short\n"
        "is refused with the line where it ends.\n"
        "\n"
        "Exit status: 0 writable, 4 not writable, 3 the file cannot be read or the\n"
        "language pack is damaged, 2 usage.\n",
        {"--lang"},
        {},
        1,
        "one codeplug file",
        check,
    };
    return command;
}

}  // namespace hm3300::cli
