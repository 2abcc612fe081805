#include "cli/channel_assignment.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "editor/cell_key_filters.h"
#include "editor/channel_commit.h"
#include "model/quoted_text.h"
#include "model/tone_list.h"

namespace hm3300::cli {

namespace {

using model::ChannelField;
using words::ValueKind;

enum class FieldKind { Frequency, Tone, Word, Alias };

// A value word in English, lower case, and the value it stands for.
struct Word {
    std::string_view text;
    ValueKind kind;
};

constexpr std::array<Word, 2> kPowerWords{{{"high", ValueKind::High}, {"low", ValueKind::Low}}};
constexpr std::array<Word, 2> kBandwidthWords{
    {{"wide", ValueKind::Wide}, {"narrow", ValueKind::Narrow}}};
constexpr std::array<Word, 2> kSwitchWords{{{"on", ValueKind::On}, {"off", ValueKind::Off}}};
constexpr std::array<Word, 3> kVoiceWords{{{"off", ValueKind::Off},
                                           {"compander", ValueKind::Compander},
                                           {"scrambler", ValueKind::Scrambler}}};

struct SettableField {
    std::string_view name;
    FieldKind kind;
    ChannelField field;
    std::span<const Word> words = {};
};

constexpr std::array<SettableField, 14> kFields{{
    {"rx", FieldKind::Frequency, ChannelField::RxFreq},
    {"tx", FieldKind::Frequency, ChannelField::TxFreq},
    {"rxtone", FieldKind::Tone, ChannelField::RxTone},
    {"txtone", FieldKind::Tone, ChannelField::TxTone},
    {"power", FieldKind::Word, ChannelField::Power, kPowerWords},
    {"bandwidth", FieldKind::Word, ChannelField::Bandwidth, kBandwidthWords},
    {"scan", FieldKind::Word, ChannelField::ScanAdd, kSwitchWords},
    {"dtmf", FieldKind::Word, ChannelField::Dtmf, kSwitchWords},
    {"pttid", FieldKind::Word, ChannelField::PttId, kSwitchWords},
    {"alias", FieldKind::Alias, ChannelField::Alias},
    {"busylock", FieldKind::Word, ChannelField::BusyLock, kSwitchWords},
    {"tailelim", FieldKind::Word, ChannelField::TailElim, kSwitchWords},
    {"vox", FieldKind::Word, ChannelField::Vox, kSwitchWords},
    {"voice", FieldKind::Word, ChannelField::VoiceMode, kVoiceWords},
}};

struct Assignment {
    const SettableField* settable;
    std::string value;
};

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

AssignmentError usage(std::string message) {
    return {AssignmentError::Kind::Usage, std::move(message)};
}

const SettableField* findField(std::string_view name) {
    for (const SettableField& settable : kFields) {
        if (settable.name == name) {
            return &settable;
        }
    }
    return nullptr;
}

// "a, b or c"
std::string alternatives(const std::vector<std::string_view>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
    }
    return list;
}

std::string wordList(std::span<const Word> words) {
    std::vector<std::string_view> names;
    for (const Word& word : words) {
        names.push_back(word.text);
    }
    return alternatives(names);
}

std::string fieldNames() {
    std::string names;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        names += (i == 0                    ? ""
                  : i + 1 == kFields.size() ? " or "
                                            : ", ") +
                 std::string(kFields[i].name);
    }
    return names;
}

// The value a word stands for: the English word in any case, or a value word of any
// language the program knows.
std::optional<ValueKind> valueOf(const SettableField& settable, std::string_view value,
                                 const words::Vocabulary& vocabulary) {
    for (const Word& word : settable.words) {
        if (lowerCase(value) == word.text) {
            return word.kind;
        }
    }
    std::vector<ValueKind> kinds;
    for (const Word& word : settable.words) {
        kinds.push_back(word.kind);
    }
    if (const auto reading = vocabulary.read(value, kinds)) {
        return reading->kind;
    }
    return std::nullopt;
}

// The tone list entry of a tone text: "off" (or the off word of any language), a CTCSS
// tone such as "88.5", a DCS code such as "D023N" in either case.
std::optional<model::Tone> toneOf(std::string_view value, const words::Vocabulary& vocabulary) {
    static constexpr std::array<ValueKind, 1> kOff{ValueKind::Off};
    if (lowerCase(value) == "off" || vocabulary.read(value, kOff)) {
        return model::Tone();
    }
    std::string tone(value);
    std::transform(tone.begin(), tone.end(), tone.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const int index = model::ToneList::indexOf(tone, {});
    return index > 0 ? model::Tone::fromIndex(index) : std::nullopt;
}

// Checks a value before anything is changed.
std::optional<AssignmentError> checkValue(const Assignment& assignment,
                                          const words::Vocabulary& vocabulary) {
    const SettableField& settable = *assignment.settable;
    const std::string& value = assignment.value;
    const std::string field(settable.name);
    switch (settable.kind) {
        case FieldKind::Frequency:
            if (!value.empty() && !editor::parseFrequency(value)) {
                return usage("unknown " + field + " value " + quoted(value) +
                             ": give a frequency in MHz such as 435.125" +
                             (field == "rx" ? ", or nothing to delete the channel"
                                            : ", or nothing for the receive frequency"));
            }
            return std::nullopt;
        case FieldKind::Tone:
            if (!toneOf(value, vocabulary)) {
                return usage("unknown " + field + " value " + quoted(value) +
                             ": give off, a CTCSS tone from 63.0 to 254.1 such as 88.5, or a "
                             "DCS code such as D023N or D023I");
            }
            return std::nullopt;
        case FieldKind::Word:
            if (!valueOf(settable, value, vocabulary)) {
                return usage("unknown " + field + " value " + quoted(value) + ": give " +
                             wordList(settable.words));
            }
            return std::nullopt;
        case FieldKind::Alias:
            // Dropping them would save another name than the one asked for.
            if (!editor::aliasShowable(value)) {
                return usage("alias " + model::quotedText(value) +
                             " has characters the radio's display cannot show: it shows A-Z "
                             "(a-z are taken in upper case), 0-9, blank and * + - . / _");
            }
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<AssignmentError> unreadable(const editor::EditError& error) {
    const std::string what = error.kind == editor::EditError::Kind::UnreadableBand
                                 ? "the band " + quoted(error.text) +
                                       " cannot be read as a frequency range such as 400-470MHz"
                                 : "the frequency " + quoted(error.text) + " is not a number";
    return AssignmentError{AssignmentError::Kind::Unreadable, what};
}

// A value word's value put into its field.
void setWord(model::Channel& channel, ChannelField field, ValueKind kind) {
    switch (field) {
        case ChannelField::Power:
            channel.power = kind == ValueKind::High ? model::Power::High : model::Power::Low;
            break;
        case ChannelField::Bandwidth:
            channel.bandwidth =
                kind == ValueKind::Wide ? model::Bandwidth::Wide : model::Bandwidth::Narrow;
            break;
        case ChannelField::VoiceMode:
            channel.voiceMode = kind == ValueKind::Compander   ? model::VoiceMode::Compander
                                : kind == ValueKind::Scrambler ? model::VoiceMode::Scrambler
                                                               : model::VoiceMode::Off;
            break;
        default:
            channel.flag(field) = kind == ValueKind::On;
            break;
    }
}

std::optional<AssignmentError> assign(model::Codeplug& codeplug,
                                      const words::Vocabulary& vocabulary, int number,
                                      const Assignment& assignment) {
    const SettableField& settable = *assignment.settable;
    model::Channel& channel = codeplug.channels.row(number);
    if (settable.field != ChannelField::RxFreq && !channel.exists()) {
        return usage("channel " + std::to_string(number) +
                     " is empty: give rx=FREQUENCY to create it before " +
                     std::string(settable.name));
    }
    switch (settable.kind) {
        case FieldKind::Frequency:
            // As typed and committed in the grid: an empty receive frequency deletes the
            // channel, an empty transmit frequency takes the receive frequency.
            if (auto error =
                    editor::setFrequency(codeplug, number, settable.field, assignment.value)
                        .error) {
                return unreadable(*error);
            }
            return std::nullopt;
        case FieldKind::Tone:
            editor::setTone(codeplug.channels, number, settable.field,
                            *toneOf(assignment.value, vocabulary));
            return std::nullopt;
        case FieldKind::Word:
            setWord(channel, settable.field, *valueOf(settable, assignment.value, vocabulary));
            return std::nullopt;
        case FieldKind::Alias:
            channel.alias = editor::filterAlias(assignment.value);
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> parseChannelNumber(std::string_view word) {
    int number = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (word.empty() || ec != std::errc{} || end != word.data() + word.size() || number < 1 ||
        number > model::ChannelTable::kRows) {
        return std::nullopt;
    }
    return number;
}

std::optional<AssignmentError> assignChannelFields(model::Codeplug& codeplug,
                                                   const words::Vocabulary& vocabulary, int number,
                                                   const std::vector<std::string>& words) {
    std::vector<Assignment> assignments;
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            return usage("expected FIELD=VALUE, found " + quoted(word));
        }
        const SettableField* settable = findField(lowerCase(word.substr(0, equals)));
        if (settable == nullptr) {
            return usage("unknown field " + quoted(word.substr(0, equals)) + ": use " +
                         fieldNames());
        }
        assignments.push_back({settable, word.substr(equals + 1)});
        if (auto error = checkValue(assignments.back(), vocabulary)) {
            return error;
        }
    }
    std::stable_partition(assignments.begin(), assignments.end(), [](const Assignment& a) {
        return a.settable->field == ChannelField::RxFreq;
    });
    for (const Assignment& assignment : assignments) {
        if (auto error = assign(codeplug, vocabulary, number, assignment)) {
            return error;
        }
    }
    return std::nullopt;
}

}  // namespace hm3300::cli
