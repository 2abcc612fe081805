#pragma once
// A channel's fields as text: the word or number of each value in one language for the
// views and the files, and the value a file's text stands for in any known language.

#include <string>
#include <string_view>

#include "model/channel.h"
#include "words/value_words.h"
#include "words/vocabulary.h"

namespace hm3300::words {

// The text of `field` of `channel` in the language of `words`: the word or number of its
// value, a kept text as it is, nothing for an unset field. RxCode and TxCode are the tone
// list indexes of the tones.
std::string fieldText(const model::Channel& channel, model::ChannelField field,
                      const ValueWords& words);

// Sets `field` of `channel` from a file's `text`: empty leaves it unset; a frequency or tone
// as the program writes it, or the word of a value in any language of `vocabulary`, gives
// that value; any other text is kept as it is. RxCode and TxCode are not read: they follow
// from the tones. Returns the languages whose word the text was.
LanguageSet readFieldText(model::Channel& channel, model::ChannelField field, std::string_view text,
                          const Vocabulary& vocabulary);

}  // namespace hm3300::words
