/*
 * Builds and serves the state each command works with. start reads --lang, loads that language's
 * pack through useLanguage, and gathers every language's pack into the vocabulary the reader uses.
 * open and openInItsLanguage read a file into the shared codeplug; the latter also switches the
 * context to the file's language unless --lang fixed it. save writes the codeplug with the
 * context's pack, and each failure is printed to stderr with the hm3300d-cli prefix.
 */
#include "cli/command_context.h"

#include <QFileInfo>
#include <iostream>

#include "cli/arguments.h"
#include "cli/exit_status.h"
#include "codec/write_check.h"
#include "file/codeplug_file.h"
#include "model/quoted_text.h"
#include "places/local_path.h"
#include "places/program_files.h"
#include "words/message_text.h"
#include "words/value_words.h"

namespace hm3300::cli {

namespace {

// Where the pack of `language` lies: beside this executable or in its installed data
// folder. Where neither has it, the built-in texts stand in.
std::string packFolder(words::Language language) {
    const QString program = places::programFolder();
    const QString pack = places::findDataFile(
        program, QString::fromUtf8(words::packName(language)) + QStringLiteral(".lng"));
    // An empty search result means no pack file was found, so the program folder is handed on as
    // the folder.
    return places::localPath(pack.isEmpty() ? program : QFileInfo(pack).path());
}

}  // namespace

std::optional<CommandContext> CommandContext::start(const Arguments& arguments,
                                                    StartFailure& failure) {
    CommandContext context;
    // Without --lang the default Chinese is kept and languageChosen stays false, which later lets
    // openInItsLanguage adopt the file's language.
    if (const auto name = arguments.value("--lang")) {
        const auto language = words::languageFromPackName(*name);
        if (!language) {
            failure = {ExitStatus::Usage, "unknown language " + model::quotedText(*name) +
                                              " (use chinese, english or taiwan)"};
            return std::nullopt;
        }
        context.language = *language;
        context.languageChosen = true;
    }
    // Runs even without --lang, so a damaged pack of the default language also stops the command
    // with a file error.
    if (std::string error; !context.useLanguage(context.language, error)) {
        failure = {ExitStatus::FileError, error};
        return std::nullopt;
    }
    // A pack beside the executable may word values its own way; a damaged one is left out,
    // as it is when the language is chosen.
    for (const words::Language language :
         {words::Language::Chinese, words::Language::English, words::Language::Taiwan}) {
        // The damage message is dropped: here a damaged pack only leaves its language out of the
        // vocabulary.
        std::string damaged;
        if (const auto pack =
                words::LanguagePack::loadOrBuiltin(packFolder(language), language, damaged)) {
            context.vocabulary.add(language, *pack);
        }
    }
    return context;
}

bool CommandContext::useLanguage(words::Language chosen, std::string& error) {
    // Members change only after the pack has loaded, so on failure the context keeps its previous
    // language, pack and value words.
    auto loaded = words::LanguagePack::loadOrBuiltin(packFolder(chosen), chosen, error);
    if (!loaded) {
        return false;
    }
    language = chosen;
    pack = std::move(*loaded);
    valueWords = words::ValueWords::of(pack);
    return true;
}

bool CommandContext::openInItsLanguage(const std::string& path) {
    // Starts at the current language; open fills it with the language the file's words are in.
    words::Language fileLanguage = language;
    if (!open(path, &fileLanguage)) {
        return false;
    }
    // With --lang given the file is still read, but the chosen language stays the one the file is
    // saved with.
    if (!languageChosen) {
        if (std::string error; !useLanguage(fileLanguage, error)) {
            std::cerr << "hm3300d-cli: " << error << "\n";
            return false;
        }
    }
    return true;
}

bool CommandContext::open(const std::string& path) {
    return open(path, nullptr);
}

bool CommandContext::open(const std::string& path, words::Language* fileLanguage) {
    std::vector<file::ReadNotice> notices;
    if (const auto error = file::openCodeplug(path, codeplug, vocabulary, notices, fileLanguage)) {
        std::cerr << "hm3300d-cli: " << error->message << "\n";
        return false;
    }
    for (const file::ReadNotice& notice : notices) {
        std::cerr << "hm3300d-cli: warning: " << notice.message << "\n";
    }
    return true;
}

bool CommandContext::save(const std::string& path) const {
    if (const auto error = file::saveCodeplug(path, codeplug, pack)) {
        std::cerr << "hm3300d-cli: " << *error << "\n";
        return false;
    }
    return true;
}

void printWriteProblems(const std::string& path, const std::vector<codec::WriteProblem>& problems,
                        std::string_view consequence) {
    for (const codec::WriteProblem& problem : problems) {
        // Problems go to stdout, one a line; the count goes to stderr, e.g. two give "FILE: 2
        // problems; " followed by the consequence.
        std::cout << problem.text(problem.field) << "\n";
    }
    std::cerr << path << ": " << problems.size()
              << (problems.size() == 1 ? " problem" : " problems") << "; " << consequence << "\n";
}

}  // namespace hm3300::cli
