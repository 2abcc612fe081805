/*
 * Runs the write command, which sends one codeplug file to one radio or to several. Usage problems
 * in --password, the port options and the fleet options are all found before the file is opened.
 * The opened codeplug then takes the password, if one is given, and goes one of three ways:
 * several --port values hand it to writeSideBySide, --repeat hands it to writeOneAfterAnother
 * reading standard input, and a single radio is written here through runOnRadio. The FleetWrite
 * that fleetOf builds carries the options, ports, own-ID sequence and file name to whichever path
 * is taken.
 */
#include <iostream>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/command_context.h"
#include "cli/exit_status.h"
#include "cli/fleet_write.h"
#include "cli/radio_run.h"
#include "words/message_text.h"

namespace hm3300::cli {

namespace {

// --own-id, --pttid-follows-id and the ports of --port and --repeat; empty, with `error`
// set, when they do not fit together.
std::optional<FleetWrite> fleetOf(const Arguments& arguments, RadioOptions radio,
                                  std::string& error) {
    // radio arrives by value and is moved in, so the caller's RadioOptions stays as it was.
    FleetWrite write;
    write.options = std::move(radio);
    // Every --port given, in order. The count decides how many own IDs are needed and whether
    // --repeat is allowed.
    write.ports = arguments.values("--port");
    write.pttIdFollowsOwnId = arguments.has("--pttid-follows-id");
    if (const auto first = arguments.value("--own-id")) {
        model::Message problem;
        // A first own ID that startingAt cannot take leaves ownIds empty and problem set; the
        // English text of problem becomes the usage error.
        write.ownIds = fleet::OwnIdSequence::startingAt(*first, problem);
        if (!write.ownIds) {
            error = "--own-id: " + words::english(problem);
            return std::nullopt;
        }
        // The sequence is asked whether it can give an ID for each port. A non-empty message means
        // it cannot, and the write does not start.
        if (auto tooMany = write.ownIds->tooManyFor(write.ports.size()); !tooMany.empty()) {
            error = "--own-id: " + words::english(tooMany);
            return std::nullopt;
        }
    } else if (write.pttIdFollowsOwnId) {
        error = "--pttid-follows-id needs --own-id";
        return std::nullopt;
    }
    // --repeat works on one port only; with two or more ports it is a usage error.
    if (arguments.has("--repeat") && write.ports.size() > 1) {
        error = "--repeat writes one radio after another on one --port";
        return std::nullopt;
    }
    return write;
}

int write(const Arguments& arguments, CommandContext& context) {
    // The password is checked before anything else, so a malformed one fails without the port
    // options or the file being looked at. isRadioPassword decides what passes.
    const auto password = arguments.value("--password");
    if (password && !model::isRadioPassword(*password)) {
        return usageError(writeCommand(), "--password takes six digits 0-9");
    }
    std::string error;
    const auto radio = radioOptions(arguments, error);
    if (!radio) {
        return usageError(writeCommand(), error);
    }
    auto fleet = fleetOf(arguments, *radio, error);
    if (!fleet) {
        return usageError(writeCommand(), error);
    }
    const std::string& input = arguments.positional().front();
    // The file name is stored for the fleet paths before the open, which may still fail.
    fleet->fileName = input;
    if (!context.open(input)) {
        return ExitStatus::FileError;
    }
    // The password goes only into the opened codeplug in memory. It comes after the open, so it
    // replaces whatever the file held, and before the paths split, so each of them gets the
    // changed codeplug with ChangePassword set.
    if (password) {
        context.codeplug.settings.setFlag(model::Option::ChangePassword, true);
        context.codeplug.settings.setText(model::Option::Password, *password);
    }
    // Several ports take precedence over --repeat, though fleetOf has already refused the two
    // together.
    if (fleet->ports.size() > 1) {
        return writeSideBySide(*fleet, context.codeplug);
    }
    if (arguments.has("--repeat")) {
        return writeOneAfterAnother(*fleet, context.codeplug, std::cin);
    }
    // When identity(0) gives an identity, the codeplug takes it before the single run.
    if (const auto identity = fleet->identity(0)) {
        fleet::giveIdentity(context.codeplug, *identity);
    }
    // Nothing reaches the radio unless every value can be written.
    const RadioRun run = runOnRadio(*radio, link::RunMode::Write, context.codeplug, input);
    // Every run is handed to the log. A log warning goes to stderr and does not change the status
    // returned.
    if (const auto warning = keepInLog(link::RunMode::Write, run, input); !warning.empty()) {
        std::cerr << "hm3300d-cli: warning: " << warning << "\n";
    }
    // Only a successful run is announced. outcome.verified picks between "wrote and verified" and
    // "wrote", and with --own-id the first ID of the sequence is named.
    if (run.status == ExitStatus::Success) {
        std::cerr << (run.outcome.verified ? "wrote and verified " : "wrote ") << input
                  << " to the radio on " << radio->session.portPath
                  << (fleet->ownIds ? " with own ID " + fleet->ownIds->first() : std::string())
                  << "\n";
    }
    // Any other status is returned just as runOnRadio left it.
    return run.status;
}

}  // namespace

// Built once, on the first call, and shared by every caller.
const Command& writeCommand() {
    static const Command command{
        "write",
        "write a codeplug file into the radio, or into many radios",
        "Usage: hm3300d-cli write --port PATH [--port PATH ...] [OPTIONS] IN.p46\n"
        "\n"
        "Writes every channel and option of IN.p46 into the radio on the serial device\n"
        "PATH (for example /dev/ttyUSB0) at 9600 baud. IN.p46 is checked first, as the\n"
        "check command does: when any value cannot be written, every problem is listed on\n"
        "stdout, one per line, and nothing is sent. Value words of any language are\n"
        "accepted. Progress goes to stderr; a write takes about 22 seconds\n"
        "(about 7 with --fast), and as long again to verify it.\n"
        "\n"
        "Once written, the radio is read back and compared with what was written: every\n"
        "byte the write sent, but the channel the radio starts on, which the radio moves\n"
        "itself. When the radio does not hold what was written, every difference is listed\n"
        "on stdout, one per line (\"CH012 receive tone: written D023N, radio holds D023I\",\n"
        "or the block and byte for a byte no field reads), and the write fails (status 7).\n"
        "A radio that restarts after the write is waited for, a few seconds at most.\n"
        "\n"
        "Options:\n"
        "  --no-verify                   do not read the radio back after the write\n"
        "  --password DIGITS             also set the radio password (six digits)\n"
        "  --own-id FIRST                give the radio the own ID FIRST (decimal digits,\n"
        "                                at most 15); the radio on the k-th --port, counted\n"
        "                                from 0, gets FIRST + k, with as many digits as\n"
        "                                FIRST, leading zeros included\n"
        "  --pttid-follows-id            the PTT ID code BOT follows the own ID\n"
        "  --repeat                      write one radio after another on the one --port:\n"
        "                                after each, connect the next and press Enter (q\n"
        "                                and Enter, or the end of the input, stops); the\n"
        "                                own ID advances after every radio written\n"
        "  --single-head                 the cable is single-head and echoes every byte;\n"
        "                                VOX is written off on every channel\n"
        "  --lang chinese|english|taiwan language of the check's messages (default chinese)\n"
        "  --fast                        end each wait as soon as the radio's reply is in,\n"
        "                                instead of always waiting the protocol's full time\n"
        "  --trace FILE                  write every frame sent and received to FILE; with\n"
        "                                several ports or --repeat, each radio to a file of\n"
        "                                its own: FILE.1, FILE.2, ...\n"
        "\n"
        "With several --port options every radio is written at once, each on its own\n"
        "cable; one radio's failure does not stop the others. A table on stdout ends a\n"
        "write of several radios: each radio's port, own ID, result and time.\n"
        "\n"
        "The radio's band block is read first: when a channel receives outside every band\n"
        "the radio reports, nothing is written (status 4). A radio whose band block is\n"
        "erased reports no bands; the write goes on with a warning.\n"
        "\n"
        "Ctrl-C, SIGTERM or SIGHUP stops every write after the frame in progress; each\n"
        "radio is told to leave programming mode, and the blocks written so far stay\n"
        "written. A write that fails or stops after its first channel leaves the radio\n"
        "with a mix of old and new data: the message says so, and the radio must be\n"
        "written again. Every write is recorded in the programming log,\n"
        "programming-log.csv in $XDG_DATA_HOME/hm3300d (~/.local/share/hm3300d); a log\n"
        "that cannot be written is a warning, not a failure.\n"
        "\n"
        "Exit status: 0 done, 1 the radio did not answer as expected (the message says\n"
        "at which block and what arrived), 2 usage, 3 IN.p46 cannot be read, the trace\n"
        "cannot be written or the language pack is damaged, 4 IN.p46 cannot be written\n"
        "to a radio, or not to this one (nothing written), 5 the port cannot be opened,\n"
        "7 the radio does not hold what was written (the differences are listed),\n"
        "129 stopped by SIGHUP, 130 stopped by Ctrl-C or SIGTERM. A write that went\n"
        "through but could not be read back exits 1, and the message says so. Of several\n"
        "radios, 0 only when every radio was written; otherwise the most serious status\n"
        "of any radio, in the order 130 or 129, 1, 7, 4, 5, 3.\n",
        {"--port", "--lang", "--password", "--trace", "--own-id"},
        {"--single-head", "--fast", "--repeat", "--pttid-follows-id", "--no-verify"},
        1,
        "one codeplug file",
        write,
    };
    return command;
}

}  // namespace hm3300::cli
