// sort and compact: the channels of a codeplug file brought into order, as the window's
// Edit > Sort channels and Edit > Close gaps do.

#include "cli/arguments.h"
#include "cli/channel_edit_command.h"
#include "cli/command.h"
#include "cli/command_context.h"
#include "editor/channel_order.h"

namespace hm3300::cli {

namespace {

// The rows of --channels, or every row; nothing, after the usage error, for a list that is
// none.
std::optional<std::vector<int>> chosenRows(const Command& command, const Arguments& arguments,
                                           int& status) {
    // An absent --channels yields an empty list, and that empty list is what both commands pass on
    // to the editor functions.
    const auto word = arguments.value("--channels");
    if (!word) {
        return std::vector<int>{};
    }
    const auto channels = parseChannelList(*word);
    if (!channels) {
        // The usage message is printed here and its status stored for the caller, which returns
        // that status when this function gives nothing.
        status = usageError(
            command, "unknown channels \"" + *word + "\": give " + std::string(kChannelLists));
        return std::nullopt;
    }
    // Only the row numbers of the parsed list are kept.
    return channels->rows;
}

// Maps the three --by words to sort keys; any other word, the empty one included, gives nothing.
std::optional<editor::SortKey> sortKey(const std::string& name) {
    if (name == "rx") {
        return editor::SortKey::RxFreq;
    }
    if (name == "alias") {
        return editor::SortKey::Alias;
    }
    if (name == "tone") {
        return editor::SortKey::Tone;
    }
    return std::nullopt;
}

int sort(const Arguments& arguments, CommandContext& context) {
    // A missing --by becomes the empty word, which sortKey rejects, so it is reported as missing;
    // an explicit empty value gets the same message.
    const std::string by = arguments.value("--by").value_or("");
    const auto key = sortKey(by);
    if (!key) {
        // The key is checked before the channel list, so a command line that is wrong in both
        // reports --by.
        return usageError(sortCommand(),
                          by.empty() ? "--by is missing: give rx, alias or tone"
                                     : "unknown --by \"" + by + "\": give rx, alias or tone");
    }
    // Overwritten by chosenRows only when the list cannot be parsed.
    int status = 0;
    const auto rows = chosenRows(sortCommand(), arguments, status);
    if (!rows) {
        return status;
    }
    // The lambda captures the rows and key by reference, and both live in this frame for the whole
    // editChannels call; it always returns an empty AssignmentError, so a sort is never refused at
    // this step.
    return editChannels(sortCommand(), arguments, context, [&](CommandContext& opened) {
        editor::sortChannels(opened.codeplug.channels, *rows, *key);
        return std::optional<AssignmentError>();
    });
}

int compact(const Arguments& arguments, CommandContext& context) {
    int status = 0;
    const auto rows = chosenRows(compactCommand(), arguments, status);
    if (!rows) {
        return status;
    }
    return editChannels(compactCommand(), arguments, context, [&](CommandContext& opened) {
        // Same shape as sort without a key: closeGaps gets only the channels and the chosen rows,
        // and the lambda again returns no error.
        editor::closeGaps(opened.codeplug.channels, *rows);
        return std::optional<AssignmentError>();
    });
}

}  // namespace

const Command& sortCommand() {
    // Built once, on the first call. --by and --channels take values here, there are no switches,
    // and the command takes one codeplug file.
    static const Command command{
        "sort",
        "sort the channels of a codeplug file",
        "Usage: hm3300d-cli sort FILE.p46 --by rx|alias|tone [--channels CHANNELS]\n"
        "                        [-o OUT.p46] [--lang chinese|english|taiwan]\n"
        "\n"
        "Sorts the channels of FILE.p46 as Edit > Sort channels does, and saves the file\n"
        "in place, or as OUT.p46 with -o, in the language its words are in (--lang\n"
        "chooses another):\n"
        "  --by rx     by receive frequency, lowest first\n"
        "  --by alias  by name; channels without a name after the others\n"
        "  --by tone   by receive tone, then transmit tone: off, CTCSS, DCS normal, DCS\n"
        "              inverted\n"
        "Channels move whole, with every field; the empty rows come last. Channels that\n"
        "compare equal keep their order. With --channels (a list with ranges such as\n"
        "1-20,25) only those rows are sorted, among themselves.\n"
        "\n"
        "Exit status: 0 done, 2 usage, 3 a file cannot be read or written.\n",
        {"--by", "--channels", "--lang", "-o"},
        {},
        1,
        "a codeplug file",
        sort,
    };
    return command;
}

const Command& compactCommand() {
    // Like sort but without --by: one codeplug file, no switches, and the same optional
    // --channels.
    static const Command command{
        "compact",
        "close the gaps between the channels of a codeplug file",
        "Usage: hm3300d-cli compact FILE.p46 [--channels CHANNELS] [-o OUT.p46]\n"
        "                           [--lang chinese|english|taiwan]\n"
        "\n"
        "Moves the channels of FILE.p46 up over the empty rows, in their order, as\n"
        "Edit > Close gaps does, and saves the file in place, or as OUT.p46 with -o, in\n"
        "the language its words are in (--lang chooses another). Channels move whole,\n"
        "with every field. With --channels (a list with ranges such as 1-20,25) only\n"
        "those rows are closed up, among themselves.\n"
        "\n"
        "Exit status: 0 done, 2 usage, 3 a file cannot be read or written.\n",
        {"--channels", "--lang", "-o"},
        {},
        1,
        "a codeplug file",
        compact,
    };
    return command;
}

}  // namespace hm3300::cli
