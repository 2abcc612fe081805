/*
 * Parses the virtual radio's command line and builds its help text, both from one table of option
 * definitions. Each entry has a name, a value placeholder (empty for a switch), a help text, and
 * an apply function that stores the value in Options and says whether it was acceptable.
 * parseCommandLine looks up each argument's name in the table, takes the value from "--name=value"
 * or from the next argument, and applies it. helpText lists the same table in two columns,
 * wrapping each help text to the width of the screen.
 */
#include "vradio/options.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace hm3300::vradio {

namespace {

// A reply later than this is no longer a test of patience but a radio that never answers.
constexpr int kMaxLatencyMs = 60000;

struct OptionDefinition {
    std::string_view name;
    // This field decides whether an option takes a value, and it also serves as the placeholder in
    // the help and in error messages.
    std::string_view valueName;  // empty for a switch
    std::string_view help;
    // Takes the value into the options; false when the value is not acceptable.
    std::function<bool(Options&, std::string_view)> apply;
};

// Always accepts, so giving a switch twice is harmless.
bool setFlag(bool& flag) {
    flag = true;
    return true;
}

// A refused value leaves the target unchanged. When a count option is given more than once, the
// last value wins, whereas the address options below add up.
bool setCount(int& target, std::string_view value) {
    const auto count = parseCount(value);
    if (count) {
        target = *count;
    }
    return count.has_value();
}

// 0 to kMaxLatencyMs milliseconds.
bool setMilliseconds(std::chrono::milliseconds& target, std::string_view value) {
    int ms = 0;
    // Values go through parseCount first, so "60000" is accepted, while "60001" and "-5" are
    // refused.
    if (!setCount(ms, value) || ms > kMaxLatencyMs) {
        return false;
    }
    target = std::chrono::milliseconds(ms);
    return true;
}

bool addAddressCount(AddressCounts& counts, std::string_view value) {
    const auto parsed = parseAddressCount(value);
    if (parsed) {
        // operator[] starts a new address at 0, so counts for one address add up: "--garbage
        // 0C80:2 --garbage 0x0C80:3" gives 5 reads of 0x0C80.
        counts[parsed->first] += parsed->second;
    }
    return parsed.has_value();
}

const std::vector<OptionDefinition>& optionDefinitions() {
    // Built once, on the first call. The order of the entries here is the order the help lists
    // them in.
    static const std::vector<OptionDefinition> definitions = {
        {"--link", "PATH",
         "make PATH a symbolic link to the terminal device (an existing symbolic link is "
         "replaced, any other file is refused); required",
         [](Options& o, std::string_view v) {
             o.link = v;
             // An empty value is refused, so after parsing, link is empty only when --link was
             // never given, and parseCommandLine checks for exactly that.
             return !v.empty();
         }},
        {"--image", "FILE",
         "keep the 4096-byte memory in FILE (default: hm3300d-vradio.img in the current "
         "folder); a missing FILE is created erased, with bands 400-470 MHz and 136-174 MHz; "
         "saved after every end command and on exit",
         [](Options& o, std::string_view v) {
             o.image = v;
             return !v.empty();
         }},
        {"--single-head", "",
         "echo every received byte before answering, as the single-head "
         "cable does",
         [](Options& o, std::string_view) { return setFlag(o.singleHead); }},
        {"--verbose", "", "log one line per frame on standard error",
         [](Options& o, std::string_view) { return setFlag(o.verbose); }},
        {"--silent", "", "never answer (a single-head cable still echoes)",
         [](Options& o, std::string_view) { return setFlag(o.faults.silent); }},
        {"--wrong-id", "", "answer the handshake with a different identification",
         [](Options& o, std::string_view) { return setFlag(o.faults.wrongId); }},
        {"--busy-ready", "N", "answer the first N ready requests with Busy",
         [](Options& o, std::string_view v) { return setCount(o.faults.busyReady, v); }},
        {"--busy-writes", "N", "answer the first N write frames with Busy, storing nothing",
         [](Options& o, std::string_view v) { return setCount(o.faults.busyWrites, v); }},
        {"--garbage", "ADDR:N",
         "answer the first N reads of ADDR with bytes that are no data frame",
         [](Options& o, std::string_view v) { return addAddressCount(o.faults.garbage, v); }},
        {"--bad-checksum", "ADDR:N", "answer the first N reads of ADDR with a wrong checksum",
         [](Options& o, std::string_view v) { return addAddressCount(o.faults.badChecksum, v); }},
        {"--refuse-write", "ADDR:N",
         "answer the first N writes to ADDR with garbage instead of Ack, storing nothing",
         [](Options& o, std::string_view v) { return addAddressCount(o.faults.refuseWrite, v); }},
        {"--wrong-address", "ADDR:N",
         "answer the first N reads of ADDR with the block that follows it, at its address",
         [](Options& o, std::string_view v) { return addAddressCount(o.faults.wrongAddress, v); }},
        {"--wrong-length", "ADDR:N", "answer the first N reads of ADDR with one data byte short",
         [](Options& o, std::string_view v) { return addAddressCount(o.faults.wrongLength, v); }},
        {"--late", "ADDR:N",
         "answer the first N reads of or writes to ADDR 200 ms late, after the program's wait",
         [](Options& o, std::string_view v) { return addAddressCount(o.faults.late, v); }},
        {"--stall", "ADDR:MS",
         "answer the next read of or write to ADDR only MS milliseconds (0 to 60000) after it "
         "came; frames that come meanwhile are answered after it, in turn",
         [](Options& o, std::string_view v) {
             // The part after the colon is read as milliseconds, not as a count.
             const auto parsed = parseAddressCount(v);
             if (!parsed || parsed->second > kMaxLatencyMs) {
                 return false;
             }
             // Each occurrence queues one more delay rather than adding to a total. "--stall
             // 0C80:100 --stall 0C80:50" makes the next frame for 0C80 wait 100 ms and the one
             // after it 50 ms. A queued 0 uses up a turn without any delay.
             o.faults.stall[parsed->first].emplace_back(parsed->second);
             return true;
         }},
        {"--lose-write", "ADDR:N", "acknowledge the first N writes to ADDR, storing nothing",
         [](Options& o, std::string_view v) { return addAddressCount(o.faults.loseWrite, v); }},
        {"--flip-write", "ADDR:N",
         "store the first N writes that hold the byte at ADDR (a block's start or any byte "
         "within it) with bit 0 of that byte flipped; they are acknowledged as usual",
         [](Options& o, std::string_view v) { return addAddressCount(o.faults.flipWrite, v); }},
        {"--restart", "MS",
         "after every end command, answer nothing for MS milliseconds (0 to 60000), not even a "
         "handshake, as a radio does that restarts once it is written",
         [](Options& o, std::string_view v) { return setMilliseconds(o.faults.restart, v); }},
        {"--erased-band", "", "let the band block read as all FF",
         [](Options& o, std::string_view) { return setFlag(o.faults.erasedBand); }},
        {"--latency", "MS", "wait MS milliseconds (0 to 60000) before each reply",
         [](Options& o, std::string_view v) { return setMilliseconds(o.latency, v); }},
        {"--pace", "",
         "keep the speed of a 9600-baud line, 1.04 ms a byte: answer a frame only after its "
         "bytes would have arrived, and send the answer at that speed",
         [](Options& o, std::string_view) { return setFlag(o.pace); }},
    };
    return definitions;
}

// `words` as lines of at most kHelpWidth columns, every line but the first indented.
std::string wrapped(std::string_view words, std::size_t indent) {
    // The caller has already filled the first line up to indent, so the column starts there.
    constexpr std::size_t kHelpWidth = 80;
    std::string text;
    std::size_t column = indent;
    while (!words.empty()) {
        const auto end = words.find(' ');
        const auto word = words.substr(0, end);
        words = end == std::string_view::npos ? std::string_view() : words.substr(end + 1);
        // Only a word that is not first on its line can be moved to the next line. So a single
        // word longer than the space available still goes out whole, and no empty line is ever
        // produced.
        if (column > indent && column + 1 + word.size() > kHelpWidth) {
            text += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
    }
    return text;
}

// Names must match exactly. The pointer refers into the static table and stays valid for the whole
// run.
const OptionDefinition* findDefinition(std::string_view name) {
    for (const auto& definition : optionDefinitions()) {
        if (definition.name == name) {
            return &definition;
        }
    }
    return nullptr;
}

// A refusal carries default options and only the message.
CommandLine refuse(std::string error) {
    return {CommandLine::Action::Refuse, {}, std::move(error)};
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        // Returns at once, so only arguments given before this one are checked: "--bogus --help"
        // is refused, while "--help --bogus" shows the help.
        if (argument == "--help" || argument == "-h") {
            return {CommandLine::Action::ShowHelp};
        }
        if (argument == "--version") {
            return {CommandLine::Action::ShowVersion};
        }
        const auto equals = argument.find('=');
        // Everything before the first '=', or the whole argument when it has none.
        const auto name = argument.substr(0, equals);
        const OptionDefinition* definition = findDefinition(name);
        if (!definition) {
            return refuse("unknown argument " + std::string(argument));
        }
        std::string_view value;
        if (definition->valueName.empty()) {
            // A switch written with a value, such as "--verbose=1", is refused.
            if (equals != std::string_view::npos) {
                return refuse(std::string(name) + " takes no value");
            }
        } else if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The next argument is always taken as the value, even when it looks like an option.
            // "--busy-ready --verbose" therefore gives: bad value for --busy-ready: "--verbose".
            value = arguments[++i];
        } else {
            return refuse(std::string(name) +
                          " needs a value: " + std::string(definition->valueName));
        }
        if (!definition->apply(result.options, value)) {
            return refuse("bad value for " + std::string(name) + ": \"" + std::string(value) +
                          "\" (expected " + std::string(definition->valueName) + ")");
        }
    }
    // Checked only after every argument has been applied, so --link may appear anywhere.
    if (result.options.link.empty()) {
        return refuse("--link PATH is required");
    }
    return result;
}

std::string helpText() {
    std::string text =
        "Usage: hm3300d-vradio --link PATH [--image FILE] [--single-head] [--verbose] "
        "[fault options]\n"
        "A virtual HM-3300D radio: answers the programming protocol on a pseudo-terminal.\n"
        "PATH becomes a symbolic link to the terminal device; open it as the serial port.\n"
        "Runs until SIGINT or SIGTERM, then removes the link and saves the image.\n\n";
    for (const auto& definition : optionDefinitions()) {
        std::string left = "  " + std::string(definition.name);
        if (!definition.valueName.empty()) {
            left += " " + std::string(definition.valueName);
        }
        constexpr std::size_t kHelpColumn = 24;
        // Pads the left column to 24 characters, or to its own length plus two when it is longer.
        // "  --busy-writes N" is 17 characters, so its help starts at column 24 and wraps back to
        // that column.
        left.resize(std::max(left.size() + 2, kHelpColumn), ' ');
        text += left + wrapped(definition.help, left.size()) + "\n";
    }
    // --help and --version are not in the table because parseCommandLine handles them before
    // looking names up, so their lines are laid out here by hand in the same column.
    text +=
        "  --help                show this help\n"
        "  --version             show the version of the program\n\n"
        "ADDR is the hexadecimal start address of a block (0C80 or 0x0C80); the ADDR options\n"
        "may be repeated. Before the handshake and after the end command the radio answers\n"
        "nothing but a handshake.\n";
    return text;
}

}  // namespace hm3300::vradio
