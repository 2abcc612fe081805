/*
 * Converts each channel field to text and back. fieldText picks, per field, a frequency formatter,
 * the word of a value in the language of words, the alias as it is, or a tone's list index.
 * readFieldText mirrors it: it tries a frequency or tone as the program writes it, then a
 * vocabulary word, and otherwise keeps the raw text in the field so nothing a file held is lost.
 * FieldValue carries either a value or such a kept text; textOf and readWord are the two sides of
 * that for every worded field.
 */
#include "words/channel_words.h"

#include "model/tone_list.h"

namespace hm3300::words {

namespace {

using model::ChannelField;
using model::FieldValue;

// Shows a value through show; without one, gives the kept text, and a field with neither gives an
// empty string.
template <class T, class Show>
std::string textOf(const FieldValue<T>& field, Show show) {
    if (const T* value = field.value()) {
        return show(*value);
    }
    const std::string* kept = field.keptText();
    return kept != nullptr ? *kept : std::string();
}

// Writes the tone's list index as a number; a field holding only a kept text or nothing gives an
// empty string, since a code has no word.
std::string codeText(const FieldValue<model::Tone>& tone) {
    const model::Tone* value = tone.value();
    return value != nullptr ? std::to_string(value->index()) : std::string();
}

// The value of `kinds` that `text` words, put into `field` by `valueOf`; a text of no
// known word is kept.
template <class T, class ValueOf>
LanguageSet readWord(FieldValue<T>& field, std::string_view text, const Vocabulary& vocabulary,
                     std::span<const ValueKind> kinds, ValueOf valueOf) {
    // On a match, valueOf maps the vocabulary's kind to the field's type and the languages of the
    // word are returned; with no match the text is kept verbatim and no language is reported.
    if (const auto reading = vocabulary.read(text, kinds)) {
        field = valueOf(reading->kind);
        return reading->languages;
    }
    field = FieldValue<T>::kept(std::string(text));
    return {};
}

}  // namespace

std::string fieldText(const model::Channel& channel, ChannelField field, const ValueWords& words) {
    // Fits ValueWords::word to the show callback textOf expects, copying the word into a string.
    const auto word = [&words](const auto& value) { return std::string(words.word(value)); };
    switch (field) {
        case ChannelField::RxFreq:
        case ChannelField::TxFreq:
            return model::frequencyFieldText(channel.frequency(field));
        case ChannelField::RxTone:
        case ChannelField::TxTone:
            return textOf(channel.tone(field), word);
        case ChannelField::Power:
            return textOf(channel.power, word);
        case ChannelField::Bandwidth:
            return textOf(channel.bandwidth, word);
        case ChannelField::Alias:
            return channel.alias;
        case ChannelField::RxCode:
            return codeText(channel.rxTone);
        case ChannelField::TxCode:
            return codeText(channel.txTone);
        case ChannelField::VoiceMode:
            return textOf(channel.voiceMode, word);
        // Every field not named above is read through channel.flag, as an on/off word.
        default:
            return textOf(channel.flag(field), word);
    }
}

LanguageSet readFieldText(model::Channel& channel, ChannelField field, std::string_view text,
                          const Vocabulary& vocabulary) {
    const auto kinds = valueKindsOf(field);
    switch (field) {
        case ChannelField::RxFreq:
        case ChannelField::TxFreq:
            channel.frequency(field) = model::frequencyFieldOf(text);
            return {};
        case ChannelField::RxTone:
        case ChannelField::TxTone: {
            // A tone written as the tone list writes it is tried first; a result of 0 or less goes
            // on to the vocabulary instead.
            const int index = model::ToneList::indexOf(text, {});
            if (index > 0) {
                channel.tone(field) = *model::Tone::fromIndex(index);
                return {};
            }
            return readWord(channel.tone(field), text, vocabulary, kinds,
                            [](ValueKind) { return model::Tone(); });
        }
        case ChannelField::Power:
            return readWord(channel.power, text, vocabulary, kinds, [](ValueKind kind) {
                // Any kind other than High reads as Low.
                return kind == ValueKind::High ? model::Power::High : model::Power::Low;
            });
        case ChannelField::Bandwidth:
            return readWord(channel.bandwidth, text, vocabulary, kinds, [](ValueKind kind) {
                // Any kind other than Wide reads as Narrow.
                return kind == ValueKind::Wide ? model::Bandwidth::Wide : model::Bandwidth::Narrow;
            });
        case ChannelField::Alias:
            channel.alias = text;
            return {};
        case ChannelField::RxCode:
        case ChannelField::TxCode:
            // The codes follow from the tones, so the text is ignored and nothing in the channel
            // changes.
            return {};
        case ChannelField::VoiceMode:
            return readWord(channel.voiceMode, text, vocabulary, kinds, [](ValueKind kind) {
                // Any kind other than Compander or Scrambler reads as Off.
                return kind == ValueKind::Compander   ? model::VoiceMode::Compander
                       : kind == ValueKind::Scrambler ? model::VoiceMode::Scrambler
                                                      : model::VoiceMode::Off;
            });
        default:
            // A flag is true only for the On kind.
            return readWord(channel.flag(field), text, vocabulary, kinds,
                            [](ValueKind kind) { return kind == ValueKind::On; });
    }
}

}  // namespace hm3300::words
