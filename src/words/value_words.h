#pragma once
// The words of a channel's values in one language: the eight words a language pack gives
// (ids 34-37, 74, 75, 78, 79), and the word of each value made from them.

#include <span>
#include <string>
#include <vector>

#include "model/channel.h"

namespace hm3300::words {

class LanguagePack;

enum class ValueKind { Off, On, High, Low, Wide, Narrow, Compander, Scrambler };

struct ValueWords {
    std::string off;
    std::string on;
    std::string high;
    std::string low;
    std::string wide;
    std::string narrow;
    std::string compander;
    std::string scrambler;

    // The words of `pack`.
    static ValueWords of(const LanguagePack& pack);

    const std::string& word(ValueKind kind) const;
    const std::string& word(bool on) const { return on ? this->on : off; }
    const std::string& word(model::Power power) const;
    const std::string& word(model::Bandwidth bandwidth) const;
    const std::string& word(model::VoiceMode mode) const;
    // The tone list's entry: the off word for no tone.
    std::string word(model::Tone tone) const;

    bool operator==(const ValueWords&) const = default;
};

// The pack id of a value's word (Off 34, On 35, ...).
int packTextId(ValueKind kind);

// The values a field of `field` holds words for; empty for the fields that hold no word
// (frequencies, alias, codes). Tones have a word only for no tone.
std::span<const ValueKind> valueKindsOf(model::ChannelField field);

// What each value of a field is: the word kinds of flags, power, bandwidth, voice mode and
// the off tone.
ValueKind kindOf(bool on);
ValueKind kindOf(model::Power power);
ValueKind kindOf(model::Bandwidth bandwidth);
ValueKind kindOf(model::VoiceMode mode);

// The tone list's entries in the language of `words`: entry 0 is the off word.
std::vector<std::string> toneItems(const ValueWords& words);

}  // namespace hm3300::words
