/*
 * Converts between a channel's texts and values. Tone texts become tone list indexes and frequency
 * fields become frequencies, while value kinds and tone indexes are written back as words of a
 * language's texts.
 */
#include "editor/channel_values.h"

#include <array>

#include "model/tone_list.h"

namespace hm3300::editor {

namespace {

using model::ChannelField;

// An off word of no language, so that ToneList::indexOf finds the tones alone.
const std::string kNoOffWord = std::string(1, '\0');

}  // namespace

std::optional<int> toneIndexOfText(std::string_view text) {
    // The off word of any language is tried first and gives index 0.
    static constexpr std::array<model::ValueKind, 1> kOff{model::ValueKind::Off};
    if (model::recognise(text, kOff) != nullptr) {
        return 0;
    }
    const int index = model::ToneList::indexOf(text, kNoOffWord);
    // Only a positive index is taken as a tone, since the off case was settled above.
    return index > 0 ? std::optional<int>(index) : std::nullopt;
}

std::optional<model::Frequency> channelFrequency(const model::Channel& channel,
                                                 ChannelField field) {
    return model::frequencyOfText(channel[field]);
}

void setValueWord(model::Channel& channel, ChannelField field, model::ValueKind value,
                  const model::ValueTexts& texts) {
    channel[field] = texts.text(value);
}

void setTone(model::Channel& channel, ChannelField field, int index,
             const model::ValueTexts& texts) {
    channel[field] = model::ToneList::text(index, texts.OffText);
    // The code field beside the tone takes the index as decimal digits: index 2 writes "2".
    channel[field == ChannelField::RxTone ? ChannelField::RxCode : ChannelField::TxCode] =
        std::to_string(index);
}

}  // namespace hm3300::editor
