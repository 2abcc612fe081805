#pragma once
// The values that sorting, finding and setting many channels at once read from and write
// into a channel, whatever language its words are in. Channels hold texts; these are the
// places that turn them into values and back.

#include <optional>
#include <string>
#include <string_view>

#include "model/channel.h"
#include "model/frequency.h"
#include "model/value_texts.h"

namespace hm3300::editor {

// The tone list index a tone text names: the off word of any language is 0, "67.0" is 2,
// "D023N" 53; nothing for a text the list does not hold (case matters: "d023n" is none).
std::optional<int> toneIndexOfText(std::string_view text);

// The frequency in `field` (RxFreq or TxFreq) as a value; nothing when its text cannot be
// read as one (empty, or a hand-edited file's text).
std::optional<model::Frequency> channelFrequency(const model::Channel& channel,
                                                 model::ChannelField field);

// Field `field` takes the word of `value` in the language of `texts`.
void setValueWord(model::Channel& channel, model::ChannelField field, model::ValueKind value,
                  const model::ValueTexts& texts);

// The tone `index` of the tone list in `field` (RxTone or TxTone), and its code beside it.
void setTone(model::Channel& channel, model::ChannelField field, int index,
             const model::ValueTexts& texts);

}  // namespace hm3300::editor
