/*
 * Carries out the set command: the second positional word becomes a list of channel numbers, and
 * the words after it become field assignments. Both go to editChannels, which calls back with the
 * opened context so that assignChannelFields can change its codeplug. Channels the assignment
 * passes over come back through a vector that the callback fills. They are reported only once the
 * whole command has succeeded. setCommand builds the Command entry that holds the name, summary,
 * help text, accepted options and this handler.
 */
#include <iostream>

#include "cli/arguments.h"
#include "cli/channel_edit_command.h"
#include "cli/command.h"
#include "cli/command_context.h"
#include "cli/exit_status.h"
#include "model/number_ranges.h"

namespace hm3300::cli {

namespace {

// The positional words are the file, the channel list and the fields, in that order. For "set
// radio.p46 1-20,25 power=low scan=off", words[1] is "1-20,25" and the fields are "power=low" and
// "scan=off".
int set(const Arguments& arguments, CommandContext& context) {
    const std::vector<std::string>& words = arguments.positional();
    const auto channels = parseChannelList(words[1]);
    // A list that cannot be parsed stops the command before editChannels is called, as a usage
    // error that quotes the word and the accepted forms.
    if (!channels) {
        return usageError(setCommand(), "unknown channels \"" + words[1] + "\": give " +
                                            std::string(kChannelLists));
    }
    const std::vector<std::string> fields(words.begin() + 2, words.end());
    std::vector<int> passedOver;
    // The callback captures channels, fields and passedOver by reference, so the numbers that
    // assignChannelFields adds to passedOver are seen here after editChannels returns.
    const int status = editChannels(setCommand(), arguments, context, [&](CommandContext& opened) {
        return assignChannelFields(opened.codeplug, opened.vocabulary, *channels, fields,
                                   passedOver);
    });
    // Passed-over channels are named on stderr only when the edit succeeded; on any other status
    // nothing is added here.
    if (status == ExitStatus::Success && !passedOver.empty()) {
        std::cerr << "hm3300d-cli: channels " << model::numberRanges(passedOver)
                  << " are empty and were left as they are\n";
    }
    return status;
}

}  // namespace

// Built once on the first call and kept in a function-local static, so every caller gets the same
// Command.
const Command& setCommand() {
    static const Command command{
        "set",
        "change the fields of one channel or of many in a codeplug file",
        "Usage: hm3300d-cli set FILE.p46 CHANNELS FIELD=VALUE... [-o OUT.p46]\n"
        "                       [--lang chinese|english|taiwan]\n"
        "\n"
        "Changes the channels CHANNELS of FILE.p46 as the channel editor of the window\n"
        "does, and saves the file in place, or as OUT.p46 with -o. The file is written\n"
        "through a temporary file, so a failed save leaves it as it was.\n"
        "\n"
        "CHANNELS is one channel (1-128), or a list with ranges such as 1-20,25, or all.\n"
        "A list changes the channels that exist among its rows, as Edit > Set for\n"
        "selected channels does, and passes over the empty ones; when one channel cannot\n"
        "take a change, it is named and no channel changes.\n"
        "\n"
        "Fields:\n"
        "  rx=MHZ        receive frequency, put on the 5 / 6.25 kHz raster and into the\n"
        "                active band of the file; on an empty channel it creates the\n"
        "                channel with the window's defaults; rx= deletes the channel.\n"
        "                One channel only.\n"
        "  tx=MHZ        transmit frequency, normalised the same way; tx= takes rx\n"
        "  offset=MHZ    transmit frequency this far above (+5) or below (-0.6) the\n"
        "                receive frequency, on the raster; offset=simplex takes rx. A\n"
        "                channel it would take out of the band is refused.\n"
        "  rxtone=TONE   off, a CTCSS tone such as 88.5, or a DCS code such as D023N\n"
        "  txtone=TONE   (normal) or D023I (inverted)\n"
        "  power=high|low   bandwidth=wide|narrow   voice=off|compander|scrambler\n"
        "  scan, dtmf, pttid, busylock, tailelim, vox =on|off\n"
        "  alias=NAME    up to six characters the radio's display shows: A-Z (a-z are\n"
        "                taken in upper case), 0-9, blank and * + - . / _\n"
        "The value words of the three languages, as the window shows them (ON, High,\n"
        "and their Chinese words), are taken too. rx is applied first; a field given\n"
        "twice takes its last value.\n"
        "\n"
        "The file is saved in the language its words are in; --lang chooses another.\n"
        "\n"
        "Examples: hm3300d-cli set radio.p46 5 rx=435.125 rxtone=88.5 alias=rpt1\n"
        "          hm3300d-cli set radio.p46 1-20,25 power=low scan=off\n"
        "\n"
        "Exit status: 0 done, 2 usage (unknown channels, an unknown field or value, an\n"
        "alias with characters the radio cannot show, or a change a channel cannot take:\n"
        "nothing is written), 3 a file cannot be read or written, or its band cannot be\n"
        "read.\n",
        {"--lang", "-o"},
        {},
        3,
        "a codeplug file, channels and FIELD=VALUE",
        set,
        true,
    };
    return command;
}

}  // namespace hm3300::cli
