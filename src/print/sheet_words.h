#pragma once
// The words a channel sheet shows for values. Every value the sheet prints becomes a word
// here and nowhere else.

#include <string>

#include "model/channel.h"
#include "model/radio_settings.h"
#include "words/language_pack.h"

namespace hm3300::print {

// Field `field` of `channel` as the sheet shows it in the language of `pack`: the word or
// number of its value, a text kept from a file as it is.
std::string channelFieldWord(const model::Channel& channel, model::ChannelField field,
                             const words::LanguagePack& pack);

// Option `option` as its page shows it in the language of `pack`: the item of a choice, the
// on or off word of a flag, a number, a text.
std::string optionValueWord(const model::RadioSettings& settings, model::Option option,
                            const words::LanguagePack& pack);

}  // namespace hm3300::print
