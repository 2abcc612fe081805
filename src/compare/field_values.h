#pragma once
// What a channel field's text stands for, whatever the language of its words: the value the
// radio would get. Two texts compare equal exactly when they stand for the same value, so
// codeplugs saved in different languages compare by value, not by word. Every lookup from
// a text to its value, and from a value to its words, is made here.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/channel.h"

namespace hm3300::model {
class LanguagePack;
}

namespace hm3300::compare {

struct FieldValue {
    enum class Kind {
        Empty,
        Frequency,  // `number`: whole 10 Hz units
        Tone,       // `number`: the tone list index, 0 for no tone
        Word,       // `number`: the model::ValueKind of an on/off, power, ... word
        Text,       // `text`: an alias, or a text that stands for no value
    };
    Kind kind = Kind::Empty;
    std::int64_t number = 0;
    std::string text;

    bool operator==(const FieldValue&) const = default;
};

// The value `text` stands for in `field`. A tone left blank is no tone, as the radio gets
// it; a word of any known language is its value.
FieldValue fieldValue(model::ChannelField field, std::string_view text);

// True when the two texts stand for the same value of `field`.
bool sameValue(model::ChannelField field, std::string_view left, std::string_view right);

// The words for `text` in `pack`: a value word in the pack's language, its word for no tone,
// any other text as it stands (control characters escaped), an empty field as "empty".
std::string fieldWords(model::ChannelField field, std::string_view text,
                       const model::LanguagePack& pack);

}  // namespace hm3300::compare
