/*
 * Implements the diff command: reads two codeplug files into copies of the same starting codeplug,
 * compares their values with compare::compareCodeplugs and prints each difference as an English
 * text line or as a CSV row after a header naming both files. The exit status tells scripts
 * whether anything differed.
 */
#include <iostream>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/command_context.h"
#include "cli/exit_status.h"
#include "compare/codeplug_compare.h"
#include "compare/difference_words.h"
#include "csv/csv_records.h"
#include "model/channel_table.h"
#include "words/language_pack.h"
#include "words/message_text.h"

namespace hm3300::cli {

namespace {

using compare::Difference;

const words::LanguagePack& english() {
    return words::LanguagePack::builtin(words::Language::English);
}

// Both files are read as a fresh start holds a codeplug, so what a file does not carry
// (the radio password) is the same on both sides.
std::optional<model::Codeplug> readCodeplug(CommandContext& context, const model::Codeplug& start,
                                            const std::string& path) {
    // Resetting to the start before each open keeps values the first file set from carrying over
    // into the second, since open reads into the context's one codeplug.
    context.codeplug = start;
    if (!context.open(path)) {
        return std::nullopt;
    }
    return context.codeplug;
}

// channel, field or option, A's value, B's value
std::vector<std::string> csvFields(const Difference& difference) {
    // Channel differences put the channel number in the first column and name the field; option
    // and band-list differences leave that column empty and name the place instead.
    const bool channel = difference.kind == Difference::Kind::Channel ||
                         difference.kind == Difference::Kind::ChannelField;
    return {channel ? std::to_string(difference.channel) : std::string(),
            words::english(channel ? compare::fieldOf(difference) : compare::placeOf(difference)),
            compare::valueWords(difference, difference.left, english()),
            compare::valueWords(difference, difference.right, english())};
}

int diff(const Arguments& arguments, CommandContext& context) {
    // Defaults to text; any other value than text or csv is a usage error raised before any file
    // is read.
    const std::string format = arguments.value("--format").value_or("text");
    if (format != "text" && format != "csv") {
        return usageError(diffCommand(), "--format takes text or csv");
    }
    const std::vector<std::string>& files = arguments.positional();
    const model::Codeplug start = context.codeplug;
    const auto first = readCodeplug(context, start, files[0]);
    // The second file is read only when the first was, so at most one read error is printed, and
    // either failure ends with the file error status.
    const auto second = first ? readCodeplug(context, start, files[1]) : std::nullopt;
    if (!second) {
        return ExitStatus::FileError;
    }
    const std::vector<Difference> differences = compare::compareCodeplugs(*first, *second);
    if (format == "csv") {
        // The value columns are headed by the file names as given, e.g. channel,field,A.p46,B.p46.
        std::cout << csv::csvRecordLine(
            std::vector<std::string>{"channel", "field", files[0], files[1]});
        for (const Difference& difference : differences) {
            std::cout << csv::csvRecordLine(csvFields(difference));
        }
    } else {
        for (const Difference& difference : differences) {
            // Words come from the built-in English pack, so the text lines are English whatever
            // --lang is.
            std::cout << compare::lineOf(difference, compare::Sides::TwoCodeplugs, english())
                      << "\n";
        }
    }
    // 0 when the list is empty, 1 otherwise; equal files in csv mode print only the header row and
    // return 0.
    return differences.empty() ? ExitStatus::Success : ExitStatus::Different;
}

}  // namespace

const Command& diffCommand() {
    static const Command command{
        "diff",
        "list the differences between two codeplug files",
        "Usage: hm3300d-cli diff [--format text|csv] A.p46 B.p46\n"
        "\n"
        "Lists where B.p46 holds other values than A.p46: channel by channel and field by\n"
        "field, then option by option, then the band lists, one per line with A's value\n"
        "first (\"CH012 receive tone: 88.5 -> D023N\", \"CH005: 145.72500 -> no channel\",\n"
        "\"Squelch: 5 -> 3\"). Values are compared, not words: files saved in different\n"
        "languages compare equal when they hold the same values. Options are named by\n"
        "their codeplug file keys.\n"
        "\n"
        "Options:\n"
        "  --format text|csv             csv: one row per difference (channel, field or\n"
        "                                option, A's value, B's value) after a header row,\n"
        "                                for spreadsheets (default text)\n"
        "  --lang chinese|english|taiwan language pack to read the files with (default\n"
        "                                chinese); the output is English\n"
        "\n"
        "Exit status, as diff(1) has it: 0 no differences, 1 differences, 2 usage,\n"
        "3 a file cannot be read or the language pack is damaged.\n",
        {"--format", "--lang"},
        {},
        2,
        "two codeplug files",
        diff,
    };
    return command;
}

}  // namespace hm3300::cli
