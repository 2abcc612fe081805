#include <QDateTime>
#include <QDir>
#include <filesystem>
#include <iostream>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/command_context.h"
#include "cli/exit_status.h"
#include "cli/radio_run.h"
#include "file/file_io.h"
#include "fleet/radio_identity.h"
#include "places/backups.h"
#include "places/local_path.h"
#include "words/message_text.h"

namespace hm3300::cli {

namespace {

// Every read is kept, before OUT.p46 is saved: should that save fail, the backup still holds
// what the radio gave. A backup that cannot be made does not fail the read.
void keepBackup(const CommandContext& context) {
    const places::BackupResult backup =
        places::saveBackup(context.codeplug, context.pack, QDateTime::currentDateTime());
    if (backup.ok()) {
        std::cerr << "backup: " << backup.path.toStdString() << "\n";
    } else {
        std::cerr << "hm3300d-cli: warning: the read was not backed up: " << backup.error << "\n";
    }
}

// -o DIR/: the read is saved in the folder under the radio's own ID.
bool namesFolder(const std::string& output) {
    return output.ends_with('/');
}

// Why the read's result could not be kept in `output`, found out before the radio is read:
// a folder is made when missing and tried with a file of its own.
std::optional<model::Message> cannotKeep(const std::string& output, bool folder) {
    if (!folder) {
        return file::checkReplaceable(output);
    }
    if (std::error_code error; !std::filesystem::create_directories(output, error) && error) {
        return model::Message(output + ": " + error.message());
    }
    return file::checkReplaceable((std::filesystem::path(output) / "read.p46").string());
}

// Saves the codeplug read into `output`; the path it went to, empty when it could not.
std::string saveRead(const CommandContext& context, const std::string& output, bool folder,
                     const QDateTime& readAt) {
    if (!folder) {
        return context.save(output) ? output : std::string();
    }
    const std::string& ownId = fleet::ownIdOf(context.codeplug);
    const QString stem = QString::fromStdString(ownId.empty() ? "no-id" : ownId) +
                         readAt.toString(QStringLiteral("-yyyy-MM-dd-HHmmss"));
    const places::NewFile saved =
        places::saveAsNewFile(context.codeplug, context.pack, QString::fromStdString(output), stem);
    if (!saved.ok()) {
        std::cerr << "hm3300d-cli: " << saved.error << "\n";
        return {};
    }
    return places::localPath(saved.path);
}

int read(const Arguments& arguments, CommandContext& context) {
    const auto output = arguments.value("-o");
    if (!output || output->empty()) {
        return usageError(readCommand(), "-o names no output file");
    }
    std::string error;
    const auto radio = radioOptions(arguments, error);
    if (!radio) {
        return usageError(readCommand(), error);
    }
    // A read takes over 20 seconds: one whose result cannot be kept does not start.
    const bool folder = namesFolder(*output);
    if (const auto error = cannotKeep(*output, folder)) {
        std::cerr << "hm3300d-cli: " << *error << "; the radio was not read\n";
        return ExitStatus::FileError;
    }

    // A fresh document: the band lists hold exactly the ranges the radio reports.
    const RadioRun run = runOnRadio(*radio, link::RunMode::Read, context.codeplug, *output);
    std::string saved;
    if (run.outcome.ok()) {
        keepBackup(context);
        saved = saveRead(context, *output, folder, run.facts.startedAt);
    }
    if (const model::Message warning = keepInLog(link::RunMode::Read, run, saved);
        !warning.empty()) {
        std::cerr << "hm3300d-cli: warning: " << warning << "\n";
    }
    if (run.status != ExitStatus::Success) {
        return run.status;
    }
    if (saved.empty()) {
        return ExitStatus::FileError;
    }
    std::cerr << "read " << context.codeplug.channels.channelCount() << " channels from "
              << radio->session.portPath << " into " << saved << "\n";
    return ExitStatus::Success;
}

}  // namespace

const Command& readCommand() {
    static const Command command{
        "read",
        "read the radio into a codeplug file",
        "Usage: hm3300d-cli read --port PATH [OPTIONS] -o OUT.p46\n"
        "       hm3300d-cli read --port PATH [OPTIONS] -o DIR/\n"
        "\n"
        "Reads every channel and option of the radio on the serial device PATH (for\n"
        "example /dev/ttyUSB0) at 9600 baud and saves them as OUT.p46, or in the folder\n"
        "DIR as OWNID-DATE-TIME.p46, named for the radio's own ID (DIR is made when\n"
        "missing; a radio without an own ID gives no-id-DATE-TIME.p46). The band lists\n"
        "of the file are the ranges the radio reports. Progress goes to stderr; a read\n"
        "takes about 22 seconds, or about 7 with --fast.\n"
        "\n"
        "Options:\n"
        "  --single-head                 the cable is single-head and echoes every byte\n"
        "  --lang chinese|english|taiwan value words of OUT.p46 (default chinese)\n"
        "  --fast                        end each wait as soon as the radio's reply is in,\n"
        "                                instead of always waiting the protocol's full time\n"
        "  --trace FILE                  write every frame sent and received to FILE\n"
        "\n"
        "Ctrl-C, SIGTERM or SIGHUP stops the read after the frame in progress; the radio\n"
        "is told to leave programming mode and OUT.p46 is not written. A radio whose band\n"
        "block is erased reports no bands: the read warns, and the band lines of OUT.p46\n"
        "stay empty.\n"
        "\n"
        "Every successful read is also kept as a backup, DATE-TIME.p46 in\n"
        "$XDG_DATA_HOME/hm3300d/backups (~/.local/share/hm3300d/backups); backups are\n"
        "never deleted. A backup that cannot be saved is a warning, not a failure. Every\n"
        "read is recorded in the programming log, programming-log.csv in\n"
        "$XDG_DATA_HOME/hm3300d; a log that cannot be written is a warning too.\n"
        "\n"
        "Exit status: 0 done, 1 the radio did not answer as expected (the message says\n"
        "at which block and what arrived; OUT.p46 is not written), 2 usage, 3 OUT.p46\n"
        "or the trace cannot be written (tried before the radio is read) or the language\n"
        "pack is damaged, 5 the port cannot be opened, 129 stopped by SIGHUP, 130 stopped\n"
        "by Ctrl-C or SIGTERM.\n",
        {"--port", "--lang", "-o", "--trace"},
        {"--single-head", "--fast"},
        0,
        {},
        read,
    };
    return command;
}

}  // namespace hm3300::cli
