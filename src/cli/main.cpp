// hm3300d-cli: the command-line front end for scripting.

#include <QCoreApplication>
#include <QGuiApplication>
#include <array>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "build_info.h"
#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/command_context.h"
#include "cli/exit_status.h"
#include "words/message_text.h"

namespace hm3300::cli {

namespace {

// The order here is the order of the Commands list in the overview, and findCommand searches the
// same array, so a command left out of it can neither be listed nor run.
std::array<const Command*, 15> commands() {
    return {&checkCommand(),  &convertCommand(), &showCommand(),  &diffCommand(),
            &setCommand(),    &clearCommand(),   &sortCommand(),  &compactCommand(),
            &exportCommand(), &importCommand(),  &printCommand(), &readCommand(),
            &writeCommand(),  &verifyCommand(),  &portsCommand()};
}

// Shown on stdout for --help and help, and on stderr when no command or an unknown one is given.
void printOverview(std::ostream& out) {
    out << "Usage: hm3300d-cli COMMAND [ARGUMENTS]\n\n"
           "Programs the HM-3300D radio and works on its codeplug files (*.p46).\n"
           "hm3300d-cli COMMAND --help explains each command.\n\n"
           "Commands:\n";
    for (const Command* command : commands()) {
        // Names are padded to ten columns after the two-space indent, so "sort" gets six spaces
        // and every summary starts at column twelve; this needs every name to be at most ten
        // characters.
        out << "  " << command->name << std::string(10 - command->name.size(), ' ')
            << command->summary << "\n";
    }
    out << "\nOptions:\n"
           "  --help     show this text\n"
           "  --version  show the version of the program\n";
}

// Checks only the count of positional words; what they name is left to the command.
std::optional<std::string> fileNamesError(const Command& command, const Arguments& arguments) {
    const std::vector<std::string>& words = arguments.positional();
    // A command with moreWords takes its file names and further words, so it needs at least
    // fileCount words rather than exactly that many.
    if (words.size() == command.fileCount ||
        (command.moreWords && words.size() > command.fileCount)) {
        return std::nullopt;
    }
    // Reached only with words present, since zero words already match a fileCount of zero, so
    // words.front() exists; for import, with a fileCount of two, one word gives "expected a CSV
    // file and a codeplug file".
    if (command.fileCount == 0) {
        return "unexpected argument " + words.front();
    }
    return "expected " + std::string(command.fileNames);
}

const Command* findCommand(std::string_view name) {
    for (const Command* command : commands()) {
        if (command->name == name) {
            return command;
        }
    }
    return nullptr;
}

// Checks the words against what the command declares and starts the context of --lang, so
// that a command runs only on a command line it can take.
int runCommand(const Command& command, std::vector<std::string> words) {
    // The command's own valued options and switches decide how the words parse, so the same word
    // can be an option for one command and unknown to another.
    const Arguments arguments(std::move(words), command.valuedOptions, command.switches);
    // Help is checked before any error, so "COMMAND --help" works even on an otherwise wrong
    // command line.
    if (arguments.helpRequested()) {
        std::cout << command.help;
        return ExitStatus::Success;
    }
    if (!arguments.error().empty()) {
        return usageError(command, arguments.error());
    }
    if (const auto error = fileNamesError(command, arguments)) {
        return usageError(command, *error);
    }
    StartFailure failure;
    // The context is started only once the command line has passed every check, so a usage error
    // never opens anything first.
    auto context = CommandContext::start(arguments, failure);
    if (!context) {
        // A usage failure from starting the context gets the same usage line as the checks above;
        // any other failure prints its message and passes its status on.
        if (failure.status == ExitStatus::Usage) {
            return usageError(command, failure.message);
        }
        std::cerr << "hm3300d-cli: " << failure.message << "\n";
        return failure.status;
    }
    return command.run(arguments, *context);
}

// Only the first word is looked at here: the overview options first, then a command name, whose
// remaining words go to runCommand without the name.
int run(const std::vector<std::string>& words) {
    if (words.empty()) {
        printOverview(std::cerr);
        return ExitStatus::Usage;
    }
    if (words.front() == "--help" || words.front() == "help") {
        printOverview(std::cout);
        return ExitStatus::Success;
    }
    if (words.front() == "--version") {
        std::cout << "hm3300d-cli " << build::kVersion << "\n";
        return ExitStatus::Success;
    }
    if (const Command* command = findCommand(words.front())) {
        return runCommand(*command, {words.begin() + 1, words.end()});
    }
    std::cerr << "hm3300d-cli: unknown command \"" << words.front() << "\"\n\n";
    printOverview(std::cerr);
    return ExitStatus::Usage;
}

}  // namespace

// Prints the message and the first line of the command's help, which is its Usage line, then
// returns the usage status, so callers can return the result directly.
int usageError(const Command& command, const std::string& message) {
    std::cerr << "hm3300d-cli " << command.name << ": " << message << "\n"
              << command.help.substr(0, command.help.find('\n')) << "\n";
    return ExitStatus::Usage;
}

namespace {

// The read and write commands wait in Qt event loops; the others do not mind one. A command
// that lays out pages needs Qt's fonts, which come with a QGuiApplication: it runs on the
// offscreen platform, unless QT_QPA_PLATFORM names another, so that no display is needed.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv) {
    // Only argv[1] is looked at, the same word that run later takes as the command name.
    const Command* command = argc > 1 ? findCommand(argv[1]) : nullptr;
    if (command != nullptr && command->drawsPages) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            // The platform is chosen when the QGuiApplication is constructed, so the variable must
            // be set first; a value the user already set is left alone.
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace

}  // namespace hm3300::cli

int main(int argc, char** argv) {
    // The application object lives until main returns, since Qt needs argc and argv to stay valid
    // for its lifetime and the read and write commands wait in its event loops inside run.
    const auto application = hm3300::cli::makeApplication(argc, argv);
    // argv[0], the program's own path, is left out, so the command name is the first word.
    return hm3300::cli::run(std::vector<std::string>(argv + 1, argv + argc));
}
