/*
 * Gathers every reason a codeplug cannot be written into a list of WriteProblem records.
 * checkWritable walks the channel rows, skips rows that do not exist, and runs each field of a
 * channel through a checker chosen by the field's kind, together with the receive ranges selected
 * in the band lists. Every option definition is then checked according to its kind. The checkers
 * only append to one shared ProblemList and never stop the walk, so one field may yield several
 * problems. Problems come out in channel order, then field order, then option order; option
 * problems carry channel 0 and the option's file key.
 */
#include "codec/write_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "codec/dtmf_codec.h"
#include "codec/name_codec.h"
#include "model/quoted_text.h"
#include "model/text_ids.h"

namespace hm3300::codec {

namespace {

using model::Channel;
using model::ChannelField;
using model::Option;
using model::OptionDefinition;
using model::OptionKind;
// Texts come from files and from the operator: control characters are shown escaped.
using model::Message;
using model::quotedText;
namespace TextId = model::TextId;

// %g gives the shortest form, so 12.5 prints as "12.5" and 100 as "100", with at most six
// significant digits.
std::string numberText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// Collects the problems of one check; take() moves them out, so it is called once, at the end.
class ProblemList {
public:
    void add(int channel, std::string_view field, model::Message message) {
        problems_.push_back({channel, std::string(field), std::move(message)});
    }
    std::vector<WriteProblem> take() { return std::move(problems_); }

private:
    std::vector<WriteProblem> problems_;
};

// A receive frequency no band of the radio holds: the band lists say which bands the radio
// has. Without a selection in them there is nothing to check against.
void checkReceiveRange(int number, model::Frequency frequency,
                       const std::vector<model::ReceiveRange>& ranges, ProblemList& out) {
    if (ranges.empty() ||
        std::any_of(ranges.begin(), ranges.end(), [&](const model::ReceiveRange& range) {
            return range.range.includes(frequency);
        })) {
        return;
    }
    // The message names the frequency and every selected range, so the operator sees which ranges
    // would have been accepted.
    out.add(number, fieldName(ChannelField::RxFreq),
            {TextId::OutsideReceiveRanges,
             {quotedText(model::frequencyText(frequency)), model::rangesText(ranges)}});
}

void checkFrequency(int number, const Channel& channel, ChannelField field,
                    const std::vector<model::ReceiveRange>& ranges, ProblemList& out) {
    const model::FieldValue<model::Frequency>& frequency = channel.frequency(field);
    const model::Frequency* value = frequency.value();
    // An unset field is tested first, because an unset field also has no value and would otherwise
    // be misreported as off raster.
    if (!frequency.isSet()) {
        // Only TxFreq can be unset here: without RxFreq there is no channel.
        out.add(number, fieldName(field), Message(TextId::EmptyTxFreq));
    } else if (value == nullptr || !model::isRasterFrequency(*value)) {
        const std::string text =
            value != nullptr ? model::frequencyText(*value) : *frequency.keptText();
        out.add(number, fieldName(field), {TextId::OffRaster, {quotedText(text)}});
    } else if (field == ChannelField::RxFreq) {
        checkReceiveRange(number, *value, ranges, out);
    }
}

// A value's word, quoted, in whatever language the message is shown.
Message quotedWord(int textId) {
    // The quote marks stay literal while the word inside is translated.
    return {TextId::JoinedLines, {"\"", Message(textId), "\""}};
}

// An unset tone would be written as no tone, which nobody chose.
void checkTone(int number, const Channel& channel, ChannelField field, ProblemList& out) {
    const model::FieldValue<model::Tone>& tone = channel.tone(field);
    // Only a set tone that holds a value passes; both messages offer "Off" as the word to use.
    if (!tone.isSet()) {
        out.add(number, fieldName(field), {TextId::EmptyTone, {quotedWord(TextId::Off)}});
    } else if (const std::string* kept = tone.keptText()) {
        out.add(number, fieldName(field),
                {TextId::NotATone, {quotedText(*kept), quotedWord(TextId::Off)}});
    }
}

void checkAlias(int number, const Channel& channel, ProblemList& out) {
    const std::string& alias = channel.alias;
    // A displayable length below the byte length means some characters cannot be shown. The length
    // limit is measured in shown characters, and the two checks are independent, so one alias can
    // raise both problems.
    const std::size_t shown = displayableLength(alias);
    if (shown != alias.size()) {
        out.add(number, fieldName(ChannelField::Alias),
                {TextId::AliasUnshowable, {quotedText(alias)}});
    }
    if (shown > kNameLength) {
        out.add(number, fieldName(ChannelField::Alias),
                {TextId::AliasTooLong, {quotedText(alias), std::to_string(shown)}});
    }
}

// The words of the values a field may hold, for messages: "High", "Low".
Message wordList(std::initializer_list<int> textIds) {
    // The first word starts the list and each later word is joined with ", "; {Off, Compander,
    // Scrambler} gives "Off", "Compander", "Scrambler", each quoted.
    Message list;
    for (int id : textIds) {
        list = list.empty() ? quotedWord(id)
                            : Message(TextId::JoinedLines, {list, ", ", quotedWord(id)});
    }
    return list;
}

// An unset field, or a text kept from a file, would silently be written as some value. Only
// the voice mode may be unset: the radio reports none for some channels, and an unset voice
// mode writes that back.
template <class T>
void checkValue(int number, ChannelField field, const model::FieldValue<T>& value,
                std::initializer_list<int> wordIds, ProblemList& out) {
    // A voice mode holding a kept text is still reported; only an unset one is let through.
    if (value.value() != nullptr || (!value.isSet() && field == ChannelField::VoiceMode)) {
        return;
    }
    const std::string* kept = value.keptText();
    out.add(number, fieldName(field),
            kept == nullptr
                ? Message(TextId::EmptyValueText, {wordList(wordIds)})
                : Message(TextId::NotAValueText, {quotedText(*kept), wordList(wordIds)}));
}

void checkChannel(int number, const Channel& channel,
                  const std::vector<model::ReceiveRange>& ranges, ProblemList& out) {
    // Fields not named in the switch are on/off flags and are read through channel.flag(field).
    for (ChannelField field : model::allChannelFields()) {
        switch (field) {
            case ChannelField::RxFreq:
            case ChannelField::TxFreq:
                checkFrequency(number, channel, field, ranges, out);
                break;
            case ChannelField::RxTone:
            case ChannelField::TxTone:
                checkTone(number, channel, field, out);
                break;
            case ChannelField::Alias:
                checkAlias(number, channel, out);
                break;
            case ChannelField::RxCode:
            case ChannelField::TxCode:
                break;  // they follow from the tones
            case ChannelField::Power:
                checkValue(number, field, channel.power, {TextId::High, TextId::Low}, out);
                break;
            case ChannelField::Bandwidth:
                checkValue(number, field, channel.bandwidth, {TextId::Narrow, TextId::Wide}, out);
                break;
            case ChannelField::VoiceMode:
                checkValue(number, field, channel.voiceMode,
                           {TextId::Off, TextId::Compander, TextId::Scrambler}, out);
                break;
            default:
                checkValue(number, field, channel.flag(field), {TextId::Off, TextId::On}, out);
                break;
        }
    }
}

// The radio keeps whole multiples of its unit: anything between would be cut down on the
// way to the radio.
void checkNumber(const OptionDefinition& definition, double value, ProblemList& out) {
    // With radioUnit 0.5, the value 10.25 gives 20.5 units, which is in range but not whole, so
    // the message is NumberBetweenUnits. A value out of range is reported as out of range whatever
    // its units. Whole units are tested by exact floating-point comparison.
    const double units = value / definition.radioUnit;
    const bool inRange = value >= definition.minimum && value <= definition.maximum;
    if (inRange && units == std::floor(units)) {
        return;
    }
    out.add(0, definition.key,
            {inRange ? TextId::NumberBetweenUnits : TextId::NumberOutOfRange,
             {numberText(value), numberText(definition.minimum), numberText(definition.maximum),
              numberText(definition.radioUnit)}});
}

void checkDtmfText(const OptionDefinition& definition, const std::string& text, ProblemList& out) {
    // The digit check and the length check are independent, so one text can give two problems; an
    // empty text passes both.
    if (!std::all_of(text.begin(), text.end(), isDtmfDigit)) {
        out.add(0, definition.key, {TextId::NotDtmf, {quotedText(text)}});
    }
    if (text.size() > definition.maxLength) {
        out.add(0, definition.key,
                {TextId::TooManyDigits,
                 {quotedText(text), std::to_string(text.size()),
                  std::to_string(definition.maxLength)}});
    }
}

// A password of another length is replaced by the default when written, as intended.
void checkPassword(const model::RadioSettings& settings, ProblemList& out) {
    const std::string& password = settings.text(Option::Password);
    // The password is checked only when ChangePassword is set, and effectivePassword is applied to
    // it before the check.
    if (settings.flag(Option::ChangePassword) &&
        !model::isRadioPassword(model::effectivePassword(password))) {
        out.add(0, optionDefinition(Option::Password).key,
                {TextId::NotAPassword, {quotedText(password)}});
    }
}

void checkSettings(const model::RadioSettings& settings, ProblemList& out) {
    for (const OptionDefinition& definition : model::allOptions()) {
        switch (definition.kind) {
            case OptionKind::Choice: {
                const int index = settings.choice(definition.option);
                // Valid indexes run from 0 to itemCount - 1, and the message reports that highest
                // index; itemCount 4 reports 3.
                if (index < 0 || index >= definition.itemCount) {
                    out.add(0, definition.key,
                            {TextId::NoSuchItem,
                             {std::to_string(index), std::to_string(definition.itemCount - 1)}});
                }
                break;
            }
            case OptionKind::Number:
                checkNumber(definition, settings.number(definition.option), out);
                break;
            case OptionKind::Text:
                if (definition.option == Option::Password) {
                    checkPassword(settings, out);
                } else {
                    checkDtmfText(definition, settings.text(definition.option), out);
                }
                break;
            // A flag holds only on or off, so there is nothing to check.
            case OptionKind::Flag:
                break;
        }
    }
}

}  // namespace

model::Message WriteProblem::text(model::Message fieldName) const {
    // A positive channel selects the form with the channel label; 0 gives the option form.
    if (channel > 0) {
        return {TextId::ChannelProblem,
                {model::ChannelTable::rowLabel(channel), std::move(fieldName), message}};
    }
    return {TextId::AboutThing, {std::move(fieldName), message}};
}

std::vector<WriteProblem> checkWritable(const model::Codeplug& codeplug) {
    ProblemList problems;
    // The selected ranges are computed once and shared by every channel.
    const auto ranges = model::selectedReceiveRanges(codeplug.bands);
    for (int number = 1; number <= model::ChannelTable::kRows; ++number) {
        const Channel& channel = codeplug.channels.row(number);
        if (channel.exists()) {
            checkChannel(number, channel, ranges, problems);
        }
    }
    // Settings are checked after all channels, so option problems follow channel problems in the
    // result.
    checkSettings(codeplug.settings, problems);
    return problems.take();
}

}  // namespace hm3300::codec
