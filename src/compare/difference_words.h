#pragma once
// A difference in words: where it lies, which field, and what each side holds, in the
// language of a pack. The command line speaks English and names an option by its codeplug
// file key; the window names it as its page does.

#include <functional>
#include <string>

#include "compare/difference.h"
#include "model/message.h"

namespace hm3300::words {
class LanguagePack;
}

namespace hm3300::compare {

// An option's name; an empty function names it by its file key ("Key Lock").
using OptionNames = std::function<model::Message(model::Option)>;

// What the two sides of a comparison are.
enum class Sides {
    WrittenAndRadio,   // a write and the radio read back: "written X, radio holds Y"
    CodeplugAndRadio,  // the codeplug and the radio: "codeplug X, radio Y"
    TwoCodeplugs,      // two codeplugs: "X -> Y"
};

// The channel ("CH012"), the option, the band list ("Band 1, receive range") or the block
// ("option block") the difference lies in.
model::Message placeOf(const Difference& difference, const OptionNames& optionNames = {});
// The field within it ("receive tone", "byte 1"); empty for a whole channel, an option and
// a band list.
model::Message fieldOf(const Difference& difference);
// Both: "CH012 receive tone", "CH012", "Squelch", "option block, byte 1".
model::Message subjectOf(const Difference& difference, const OptionNames& optionNames = {});

// The place as the codeplug file names it, for the window to show: a channel field's name
// ("RxTone"), "RxFreq" for a whole channel, an option's key, a band list's name; empty for a
// byte, which no page shows.
std::string placeKey(const Difference& difference);

// What `side` of the difference holds, in the words of `pack`: "D023N", "High", "no channel",
// "4 min", "on", "0x80".
std::string valueWords(const Difference& difference, const Side& side,
                       const words::LanguagePack& pack);

// The whole difference on one line: "CH012 receive tone: written D023N, radio holds D023I".
std::string lineOf(const Difference& difference, Sides sides, const words::LanguagePack& pack,
                   const OptionNames& optionNames = {});

}  // namespace hm3300::compare
