/*
 * Makes the channel sheet for the print command. The codeplug is laid out as one HTML text, which
 * is written as it is with --html or turned into a PDF on the chosen paper. All option checks come
 * before the file is opened, and the output is written by file::replaceFile. The command is marked
 * as drawing pages, so main gives it a QGuiApplication for fonts.
 */
#include <filesystem>
#include <iostream>
#include <optional>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/command_context.h"
#include "cli/exit_status.h"
#include "file/file_io.h"
#include "model/quoted_text.h"
#include "print/channel_sheet.h"
#include "print/sheet_pdf.h"
#include "words/message_text.h"

namespace hm3300::cli {

namespace {

// Only the exact lower-case words "a4" and "letter" are known; "A4" gives nothing.
std::optional<print::Paper> paperNamed(const std::string& name) {
    if (name == "a4") {
        return print::Paper::A4;
    }
    if (name == "letter") {
        return print::Paper::Letter;
    }
    return std::nullopt;
}

int printSheet(const Arguments& arguments, CommandContext& context) {
    const std::string& input = arguments.positional().front();
    // -o has no default here: a missing -o and an empty one both end in the same usage error.
    const std::string output = arguments.value("-o").value_or("");
    if (output.empty()) {
        return usageError(printCommand(), "-o names no output file");
    }
    const bool html = arguments.has("--html");
    // The locale's paper is the default, replaced only by a valid --paper.
    std::optional<print::Paper> paper = print::localPaper();
    if (const auto name = arguments.value("--paper")) {
        // --paper together with --html is refused rather than ignored.
        if (html) {
            return usageError(printCommand(), "--paper is for a PDF, not for --html");
        }
        paper = paperNamed(*name);
        if (!paper) {
            return usageError(printCommand(),
                              "unknown paper " + model::quotedText(*name) + " (use a4 or letter)");
        }
    }
    // Opening comes after every usage check, so a wrong command line never reads the file.
    if (!context.open(input)) {
        return ExitStatus::FileError;
    }
    // The heading carries only the file's name, without its folders, together with today's date.
    const std::string sheet = print::channelSheetHtml(
        context.codeplug, context.pack, context.language,
        print::sheetHeadingToday(std::filesystem::path(input).filename().string()));
    // Both branches write through the same replaceFile, so the PDF bytes and the HTML text share
    // one error path.
    const auto error =
        html ? file::replaceFile(output, sheet)
             : file::replaceFile(output,
                                 print::sheetPdf(sheet, context.language, *paper).toStdString());
    if (error) {
        std::cerr << "hm3300d-cli: " << *error << "\n";
        return ExitStatus::FileError;
    }
    return ExitStatus::Success;
}

}  // namespace

const Command& printCommand() {
    // drawsPages set to true is what makes main start a QGuiApplication for this command; it takes
    // exactly one codeplug file.
    static const Command command{
        "print",
        "make the channel sheet of a codeplug file as PDF or HTML",
        "Usage: hm3300d-cli print FILE.p46 -o SHEET.pdf [--paper a4|letter]\n"
        "                         [--lang chinese|english|taiwan]\n"
        "       hm3300d-cli print FILE.p46 -o SHEET.html --html [--lang ...]\n"
        "\n"
        "Makes the channel sheet that the window's File -> Print gives: a title with the file's\n"
        "name and today's date, the active band and the own ID, a table of every channel that\n"
        "has a receive frequency (number, receive frequency and tone, transmit frequency and\n"
        "tone, power, bandwidth, scan, DTMF, PTT ID and name) and a table of the radio\n"
        "settings, in the language of --lang (default chinese). The PDF is laid out in\n"
        "portrait on A4 or Letter paper, as --paper says (by default Letter where the locale\n"
        "measures in US units, A4 elsewhere), with the channel table's header row at the top\n"
        "of every page. --html writes the sheet as one HTML page instead. The output is\n"
        "written through a temporary file, so a failed write leaves it as it was. No display\n"
        "is needed.\n"
        "\n"
        "Exit status: 0 done, 2 usage, 3 a file cannot be read or written, or the language\n"
        "pack is damaged.\n",
        {"--lang", "-o", "--paper"},
        {"--html"},
        1,
        "one codeplug file",
        printSheet,
        /*moreWords=*/false,
        /*drawsPages=*/true,
    };
    return command;
}

}  // namespace hm3300::cli
