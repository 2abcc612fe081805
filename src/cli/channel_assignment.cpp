/*
 * Turns the FIELD=VALUE words of `set` into channel edits. parseAssignments looks up each field in
 * kFields and checks every value before anything changes. It refuses tx together with offset and
 * moves the rx assignments to the front. assignChannelFields then sends rx through
 * editor::setFrequency for a single channel. It gathers the remaining assignments into one
 * editor::ChannelChanges, which editor::applyChannelChanges applies to every row. Its errors,
 * refusals and empty rows become AssignmentError messages. A value word is matched first as
 * English in any case, then through the vocabulary.
 */
#include "cli/channel_assignment.h"

#include <algorithm>
#include <array>

#include "editor/cell_key_filters.h"
#include "editor/channel_changes.h"
#include "editor/channel_commit.h"
#include "model/number_ranges.h"
#include "model/quoted_text.h"
#include "model/tone_list.h"

namespace hm3300::cli {

namespace {

using model::ChannelField;
using words::ValueKind;

// Decides how a value is checked and turned into a change; Word fields accept only the words in
// their table.
enum class FieldKind { Frequency, Offset, Tone, Word, Alias };

// A value word in English, lower case, and the value it stands for.
struct Word {
    std::string_view text;
    ValueKind kind;
};

// The order of the words is the order in which messages list them, such as "high or low".
constexpr std::array<Word, 2> kPowerWords{{{"high", ValueKind::High}, {"low", ValueKind::Low}}};
constexpr std::array<Word, 2> kBandwidthWords{
    {{"wide", ValueKind::Wide}, {"narrow", ValueKind::Narrow}}};
constexpr std::array<Word, 2> kSwitchWords{{{"on", ValueKind::On}, {"off", ValueKind::Off}}};
constexpr std::array<Word, 3> kVoiceWords{{{"off", ValueKind::Off},
                                           {"compander", ValueKind::Compander},
                                           {"scrambler", ValueKind::Scrambler}}};

// The field name as typed in lower case, how its value is read, the channel field it changes, and
// the accepted words for Word fields only.
struct SettableField {
    std::string_view name;
    FieldKind kind;
    ChannelField field;
    std::span<const Word> words = {};
};

// offset changes TxFreq just as tx does, which is why parseAssignments refuses the two together.
// The order of the table is the order in which fieldNames lists the fields.
constexpr std::array<SettableField, 15> kFields{{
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
    {"offset", FieldKind::Offset, ChannelField::TxFreq},
}};

struct Assignment {
    const SettableField* settable;
    std::string value;
};

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Folds byte by byte through std::tolower, converting via unsigned char so that bytes above 127
// are valid arguments.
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
    // Separators for {"a","b","c"}: nothing before "a", ", " before "b" and " or " before the last
    // name, giving "a, b or c"; two names give "a or b", one gives just "a".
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
    std::vector<std::string_view> names;
    for (const SettableField& settable : kFields) {
        names.push_back(settable.name);
    }
    return alternatives(names);
}

// The value a word stands for: the English word in any case, or a value word of any
// language the program knows.
std::optional<ValueKind> valueOf(const SettableField& settable, std::string_view value,
                                 const words::Vocabulary& vocabulary) {
    // The English words are lower case in the table, so "HIGH" and "High" both match "high".
    for (const Word& word : settable.words) {
        if (lowerCase(value) == word.text) {
            return word.kind;
        }
    }
    std::vector<ValueKind> kinds;
    for (const Word& word : settable.words) {
        kinds.push_back(word.kind);
    }
    // The vocabulary is asked only about this field's kinds.
    if (const auto reading = vocabulary.read(value, kinds)) {
        return reading->kind;
    }
    return std::nullopt;
}

// The tone list entry of a tone text: "off" (or the off word of any language), a CTCSS
// tone such as "88.5", a DCS code such as "D023N" in either case.
std::optional<model::Tone> toneOf(std::string_view value, const words::Vocabulary& vocabulary) {
    static constexpr std::array<ValueKind, 1> kOff{ValueKind::Off};
    // "off" in English in any case, or the vocabulary's off word, is an empty Tone.
    if (lowerCase(value) == "off" || vocabulary.read(value, kOff)) {
        return model::Tone();
    }
    std::string tone(value);
    // Upper-casing lets "d023n" match "D023N".
    std::transform(tone.begin(), tone.end(), tone.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const int index = model::ToneList::indexOf(tone, {});
    // Only a positive index gives a tone; off was handled above.
    return index > 0 ? model::Tone::fromIndex(index) : std::nullopt;
}

// "+5", "-0.6" or "simplex", in MHz.
std::optional<editor::FrequencyUnits> offsetOf(std::string_view value) {
    // "simplex" is a zero offset, and any other text goes to editor::parseOffset.
    return lowerCase(value) == "simplex" ? 0 : editor::parseOffset(value);
}

// Checks a value before anything is changed.
std::optional<AssignmentError> checkValue(const Assignment& assignment,
                                          const words::Vocabulary& vocabulary) {
    const SettableField& settable = *assignment.settable;
    const std::string& value = assignment.value;
    const std::string field(settable.name);
    switch (settable.kind) {
        case FieldKind::Frequency:
            // An empty value is accepted: for rx it deletes the channel, and for tx it means the
            // receive frequency, as the message says.
            if (!value.empty() && !editor::parseFrequency(value)) {
                return usage("unknown " + field + " value " + quoted(value) +
                             ": give a frequency in MHz such as 435.125" +
                             (field == "rx" ? ", or nothing to delete the channel"
                                            : ", or nothing for the receive frequency"));
            }
            return std::nullopt;
        case FieldKind::Offset:
            if (!offsetOf(value)) {
                return usage("unknown offset value " + quoted(value) +
                             ": give MHz above (+5) or below (-0.6) the receive frequency, or "
                             "simplex");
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

AssignmentError unreadable(const editor::EditError& error) {
    // Kept apart from Usage so that the edit command reports a damaged file rather than a usage
    // mistake.
    const std::string what = error.kind == editor::EditError::Kind::UnreadableBand
                                 ? "the band " + quoted(error.text) +
                                       " cannot be read as a frequency range such as 400-470MHz"
                                 : "the frequency " + quoted(error.text) + " is not a number";
    return {AssignmentError::Kind::Unreadable, what};
}

// The receive frequency as typed and committed in the grid's cell; an empty one deletes the
// channel.
std::optional<AssignmentError> assignReceiveFrequency(model::Codeplug& codeplug, int number,
                                                      const std::string& value) {
    // rx goes through the same setFrequency that a committed grid cell uses, so it can create,
    // move or delete the channel.
    if (auto error = editor::setFrequency(codeplug, number, ChannelField::RxFreq, value).error) {
        return unreadable(*error);
    }
    return std::nullopt;
}

// A value word's change of its field.
void addWordChange(editor::ChannelChanges& changes, ChannelField field, ValueKind value) {
    const bool on = value == ValueKind::On;
    switch (field) {
        case ChannelField::Power:
            changes.power = value == ValueKind::High ? model::Power::High : model::Power::Low;
            break;
        case ChannelField::Bandwidth:
            changes.bandwidth =
                value == ValueKind::Wide ? model::Bandwidth::Wide : model::Bandwidth::Narrow;
            break;
        case ChannelField::VoiceMode:
            changes.voiceMode = value == ValueKind::Compander   ? model::VoiceMode::Compander
                                : value == ValueKind::Scrambler ? model::VoiceMode::Scrambler
                                                                : model::VoiceMode::Off;
            break;
        case ChannelField::ScanAdd:
            changes.scanAdd = on;
            break;
        case ChannelField::Dtmf:
            changes.dtmf = on;
            break;
        case ChannelField::PttId:
            changes.pttId = on;
            break;
        case ChannelField::TailElim:
            changes.tailElim = on;
            break;
        case ChannelField::Vox:
            changes.vox = on;
            break;
        case ChannelField::BusyLock:
            changes.busyLock = on;
            break;
        // Frequencies, tones and alias take no value words and are set in channelChanges instead.
        default:
            break;
    }
}

// The changes of every assignment but rx, each checked already.
editor::ChannelChanges channelChanges(const std::vector<Assignment>& assignments,
                                      const words::Vocabulary& vocabulary) {
    editor::ChannelChanges changes;
    // Assignments are applied in order into one ChangesOutcome, so a field given twice keeps its
    // last value.
    for (const auto& [settable, value] : assignments) {
        switch (settable->kind) {
            case FieldKind::Frequency:
                // rx is also a Frequency field, but the caller passes only the assignments after
                // the rx ones, so only tx lands here.
                if (settable->field == ChannelField::TxFreq) {
                    changes.txFreq = value;
                }
                break;
            case FieldKind::Offset:
                // checkValue already accepted this value, so offsetOf yields an offset here.
                changes.txOffset = offsetOf(value);
                break;
            case FieldKind::Tone:
                (settable->field == ChannelField::RxTone ? changes.rxTone : changes.txTone) =
                    toneOf(value, vocabulary);
                break;
            case FieldKind::Word:
                // checkValue already accepted this value, so valueOf yields a kind here.
                addWordChange(changes, settable->field, *valueOf(*settable, value, vocabulary));
                break;
            case FieldKind::Alias:
                changes.alias = value;
                break;
        }
    }
    return changes;
}

// Why channels cannot take an offset, naming each.
AssignmentError refusal(const std::vector<editor::RefusedChannel>& refused,
                        const model::Codeplug& codeplug) {
    // Builds "nothing was changed: channel 3 ...; channel 7 ...;" and then turns the last ';' into
    // '.'. The caller calls this only when the list is not empty, so back() has a character to
    // replace.
    std::string message = "nothing was changed:";
    for (const editor::RefusedChannel& channel : refused) {
        message += " channel " + std::to_string(channel.row);
        message +=
            channel.reason == editor::RefusedChannel::Reason::UnreadableReceive
                ? " has the receive frequency " + quoted(channel.text) + ", which is not a number;"
                : " would transmit on " + channel.text + ", outside " +
                      model::activeReceiveBand(codeplug).selectedText() + ";";
    }
    message.back() = '.';
    return usage(message);
}

// The words as checked assignments, rx first.
std::optional<AssignmentError> parseAssignments(const std::vector<std::string>& words,
                                                const words::Vocabulary& vocabulary,
                                                std::vector<Assignment>& assignments) {
    // Returns at the first bad word; nothing has been applied to the codeplug yet.
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            return usage("expected FIELD=VALUE, found " + quoted(word));
        }
        // Field names are matched in any case, so "RX=435" finds rx, while the message quotes the
        // name as the user typed it.
        const SettableField* settable = findField(lowerCase(word.substr(0, equals)));
        if (settable == nullptr) {
            return usage("unknown field " + quoted(word.substr(0, equals)) + ": use " +
                         fieldNames());
        }
        // The value is everything after the first '=', so "alias=A=B" gives the value "A=B".
        assignments.push_back({settable, word.substr(equals + 1)});
        if (auto error = checkValue(assignments.back(), vocabulary)) {
            return error;
        }
    }
    const auto named = [&](std::string_view name) {
        return std::any_of(assignments.begin(), assignments.end(),
                           [name](const Assignment& a) { return a.settable->name == name; });
    };
    if (named("tx") && named("offset")) {
        return usage("give tx or offset, not both: both set the transmit frequency");
    }
    // stable_partition keeps the given order within the rx group and within the rest, so several
    // rx values are applied in turn and before every other field.
    std::stable_partition(assignments.begin(), assignments.end(),
                          [](const Assignment& a) { return a.settable->name == "rx"; });
    return std::nullopt;
}

}  // namespace

std::optional<AssignmentError> assignChannelFields(model::Codeplug& codeplug,
                                                   const words::Vocabulary& vocabulary,
                                                   const ChannelList& channels,
                                                   const std::vector<std::string>& words,
                                                   std::vector<int>& passedOver) {
    std::vector<Assignment> assignments;
    if (auto error = parseAssignments(words, vocabulary, assignments)) {
        return error;
    }
    auto others = assignments.begin();
    while (others != assignments.end() && others->settable->name == "rx") {
        // rx can create, move or delete a channel, so it is taken only for a channel named by a
        // bare number.
        if (!channels.single) {
            return usage(
                "rx creates, moves or deletes one channel: give a single channel "
                "number for it");
        }
        if (auto error = assignReceiveFrequency(codeplug, channels.rows.front(), others->value)) {
            return error;
        }
        ++others;
    }
    // When only rx was given, nothing is left to apply.
    if (others == assignments.end()) {
        return std::nullopt;
    }
    const editor::ChannelChanges changes = channelChanges({others, assignments.end()}, vocabulary);
    editor::ChangesOutcome outcome = editor::applyChannelChanges(codeplug, channels.rows, changes);
    if (outcome.error) {
        return unreadable(*outcome.error);
    }
    if (!outcome.refused.empty()) {
        return refusal(outcome.refused, codeplug);
    }
    // This holds when no row has a channel. For example, "set 5 power=high" on an empty channel 5
    // gives "channel 5 is empty: give rx=FREQUENCY to create it before power".
    if (outcome.emptyRows.size() == channels.rows.size()) {
        return usage(channels.single ? "channel " + std::to_string(channels.rows.front()) +
                                           " is empty: give rx=FREQUENCY to create it before " +
                                           std::string(others->settable->name)
                                     : "no channel among " + model::numberRanges(channels.rows) +
                                           " exists: nothing to set");
    }
    // Some rows had a channel, so the empty ones are reported as passed over rather than as an
    // error.
    passedOver = std::move(outcome.emptyRows);
    return std::nullopt;
}

}  // namespace hm3300::cli
