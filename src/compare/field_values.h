#pragma once
// Whether two channels hold the same value in a field, and the words for a field's value.
// Channels hold values, not words, so codeplugs saved in different languages compare by
// value; the words come from the pack of the language the comparison is shown in.

#include <string>

#include "model/channel.h"

namespace hm3300::words {
class LanguagePack;
}

namespace hm3300::compare {

// True when `left` and `right` hold the same value in `field`, as the radio would get it: a
// tone left unset is no tone.
bool sameValue(const model::Channel& left, const model::Channel& right, model::ChannelField field);

// The words for `field` of `channel` in `pack`: the word or number of its value, a text kept
// from a file as it stands (control characters escaped), an empty field as "empty".
std::string fieldWords(const model::Channel& channel, model::ChannelField field,
                       const words::LanguagePack& pack);

}  // namespace hm3300::compare
