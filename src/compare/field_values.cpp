#include "compare/field_values.h"

#include <array>

#include "codec/tone_codec.h"
#include "model/frequency.h"
#include "model/language_pack.h"
#include "model/quoted_text.h"
#include "model/text_ids.h"
#include "model/tone_list.h"
#include "model/value_texts.h"

namespace hm3300::compare {

namespace {

using model::ChannelField;
using Kind = FieldValue::Kind;

constexpr std::array<model::ValueKind, 1> kOff{model::ValueKind::Off};

bool isFrequency(ChannelField field) {
    return field == ChannelField::RxFreq || field == ChannelField::TxFreq;
}

bool isTone(ChannelField field) {
    return field == ChannelField::RxTone || field == ChannelField::TxTone;
}

// The tone list index the encoders write for `text`, reading what they read of it, or -1 for
// a text that names no tone.
int toneIndex(std::string_view text) {
    const std::string_view tone = codec::visibleTone(text);
    if (tone.empty() || model::recognise(tone, kOff)) {
        return 0;
    }
    // The off word of every language was recognised above; `tone` is not empty.
    return model::ToneList::indexOf(tone, {});
}

}  // namespace

FieldValue fieldValue(ChannelField field, std::string_view text) {
    if (isTone(field)) {
        const int index = toneIndex(text);
        return index >= 0 ? FieldValue{Kind::Tone, index, {}}
                          : FieldValue{Kind::Text, 0, std::string(text)};
    }
    if (text.empty()) {
        return {};
    }
    if (isFrequency(field)) {
        if (const auto frequency = model::frequencyOfText(text)) {
            return {Kind::Frequency, frequency->units, {}};
        }
    } else if (const model::ValueKind* kind = model::recognise(text, model::valueKindsOf(field))) {
        return {Kind::Word, static_cast<std::int64_t>(*kind), {}};
    }
    return {Kind::Text, 0, std::string(text)};
}

bool sameValue(ChannelField field, std::string_view left, std::string_view right) {
    return left == right || fieldValue(field, left) == fieldValue(field, right);
}

std::string fieldWords(ChannelField field, std::string_view text, const model::LanguagePack& pack) {
    const FieldValue value = fieldValue(field, text);
    switch (value.kind) {
        case Kind::Empty:
            return pack.text(model::TextId::EmptyCell);
        case Kind::Tone:
            return model::ToneList::text(static_cast<int>(value.number),
                                         pack.text(model::TextId::Off));
        case Kind::Word:
            return pack.text(model::packTextId(static_cast<model::ValueKind>(value.number)));
        case Kind::Frequency:
        case Kind::Text:
            break;
    }
    return model::escapedText(text);
}

}  // namespace hm3300::compare
