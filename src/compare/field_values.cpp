/*
 * Decides whether two channels match in one field by comparing stored values rather than text, and
 * turns a field's value into the words of a language pack. sameValue picks a comparison per field;
 * fieldWords takes the text from the channel-words helpers and falls back to the pack's empty-cell
 * text.
 */
#include "compare/field_values.h"

#include "model/quoted_text.h"
#include "model/text_ids.h"
#include "words/channel_words.h"
#include "words/language_pack.h"

namespace hm3300::compare {

namespace {

using model::ChannelField;

// The tone the radio gets for a tone field: none for an unset one.
model::FieldValue<model::Tone> sentTone(const model::FieldValue<model::Tone>& tone) {
    // An unset tone becomes a set value holding a default-constructed Tone, so an unset tone and
    // an explicit default tone compare equal.
    return tone.isSet() ? tone : model::FieldValue<model::Tone>(model::Tone());
}

}  // namespace

bool sameValue(const model::Channel& left, const model::Channel& right, ChannelField field) {
    switch (field) {
        case ChannelField::RxFreq:
        case ChannelField::TxFreq:
            return left.frequency(field) == right.frequency(field);
        case ChannelField::RxTone:
        case ChannelField::TxTone:
            return sentTone(left.tone(field)) == sentTone(right.tone(field));
        case ChannelField::RxCode:
            // A code field compares exactly as the tone field of the same direction.
            return sameValue(left, right, ChannelField::RxTone);
        case ChannelField::TxCode:
            return sameValue(left, right, ChannelField::TxTone);
        case ChannelField::Power:
            return left.power == right.power;
        case ChannelField::Bandwidth:
            return left.bandwidth == right.bandwidth;
        case ChannelField::Alias:
            return left.alias == right.alias;
        case ChannelField::VoiceMode:
            return left.voiceMode == right.voiceMode;
        default:
            // Any field without a case above is compared through flag().
            return left.flag(field) == right.flag(field);
    }
}

std::string fieldWords(const model::Channel& channel, ChannelField field,
                       const words::LanguagePack& pack) {
    const std::string text = words::fieldText(channel, field, words::ValueWords::of(pack));
    // Only a non-empty text is escaped; an empty one shows as the pack's EmptyCell text.
    return text.empty() ? pack.text(model::TextId::EmptyCell) : model::escapedText(text);
}

}  // namespace hm3300::compare
