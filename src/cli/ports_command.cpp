/*
 * Lists the serial ports for the ports command, or describes only the device named by --port. The
 * result is a table on stdout, with each device's advice below it. The description and the access
 * reason are turned into English before printing, and every system-supplied text passes through
 * cell so it is shown escaped. Only a named device that cannot be opened changes the exit status.
 */
#include <iostream>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/exit_status.h"
#include "cli/text_table.h"
#include "model/quoted_text.h"
#include "port/port_diagnosis.h"
#include "port/port_list.h"
#include "words/message_text.h"

namespace hm3300::cli {

namespace {

// What the system says about a port comes from outside: shown escaped, "-" when it says
// nothing.
std::string cell(const QString& text) {
    // An empty text becomes "-" so a table cell is never blank.
    return text.isEmpty() ? std::string("-") : model::escapedText(text.toStdString());
}

// Each cause found, with what to do, on lines of its own below the device.
void printAdvice(const std::vector<model::Message>& advice, std::ostream& out) {
    for (const model::Message& line : advice) {
        out << "  " << line << '\n';
    }
}

// Needs no codeplug, so the context goes unused.
int ports(const Arguments& arguments, CommandContext& /*context*/) {
    const auto path = arguments.value("--port");
    std::vector<port::PortDescription> found;
    if (path) {
        if (path->empty()) {
            return usageError(portsCommand(), "--port names no serial device");
        }
        // A named device is described on its own and the system's port list is not read.
        found.push_back(port::describePort(QString::fromStdString(*path)));
    } else {
        found = port::availablePorts();
        // Finding no port is not a failure: the hint and the diagnosis go to stderr and the status
        // stays 0.
        if (found.empty()) {
            std::cerr << "hm3300d-cli: no serial port found: plug the programming cable in, "
                         "or name its device with --port\n";
            printAdvice(port::diagnoseNoPorts(), std::cerr);
            return ExitStatus::Success;
        }
    }
    TextTable table;
    table.addRow({"DEVICE", "DESCRIPTION", "MAKER", "USB ID", "CAN BE OPENED"});
    for (const port::PortDescription& port : found) {
        // The last column is "yes", or "no: " followed by the reason in English.
        table.addRow(
            {cell(port.device), cell(QString::fromStdString(words::english(port.description))),
             cell(port.maker), cell(port.usbId),
             port.access ? std::string("yes") : "no: " + words::english(port.access.reason)});
    }
    table.print(std::cout);
    // Advice follows the whole table, under a line with the device name, and only for devices that
    // have some.
    for (const port::PortDescription& port : found) {
        if (!port.advice.empty()) {
            std::cout << '\n' << cell(port.device) << ":\n";
            printAdvice(port.advice, std::cout);
        }
    }
    // found holds exactly one entry when --port was given, so front() is that device; when
    // listing, ports that cannot be opened still give 0.
    return path && !found.front().access ? ExitStatus::PortUnavailable : ExitStatus::Success;
}

}  // namespace

const Command& portsCommand() {
    // Takes no file names, so any positional word is an unexpected argument, and --port is its
    // only option.
    static const Command command{
        "ports",
        "list the serial ports, to find the programming cable",
        "Usage: hm3300d-cli ports [--port PATH]\n"
        "\n"
        "Lists the serial ports of this machine: the device, what the system knows about\n"
        "it (description, maker, USB vendor:product) and whether you can open it now. When\n"
        "you cannot, it says why and what to do: your user is not yet in the group the\n"
        "device belongs to (dialout on Debian), or joined it after logging in; brltty, the\n"
        "braille display service, took the cable's USB adapter; ModemManager is probing\n"
        "the port; another program holds it (named when /proc or its lock file tells); or\n"
        "an adapter is plugged in without a serial port. A USB programming cable usually\n"
        "appears as /dev/ttyUSB0 or /dev/ttyACM0 when it is plugged in.\n"
        "\n"
        "Options:\n"
        "  --port PATH  describe only the device PATH, which may also be a link to a\n"
        "               pseudo-terminal such as the virtual radio's\n"
        "\n"
        "Exit status: 0 done, 2 usage, 5 the device of --port cannot be opened.\n",
        {"--port"},
        {},
        0,
        {},
        ports,
    };
    return command;
}

}  // namespace hm3300::cli
