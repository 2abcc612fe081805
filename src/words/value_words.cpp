/*
 * Maps channel values to the eight words a language pack gives for them. ValueKind links both
 * sides: kindOf turns a power, bandwidth, voice mode or flag into a kind, packTextId gives that
 * kind's pack id, and ValueWords holds one pack's words by kind, read once through of.
 * valueKindsOf tells which kinds each channel field writes as words, and toneItems builds the tone
 * list whose first entry is the off word.
 */
#include "words/value_words.h"

#include <array>

#include "model/text_ids.h"
#include "model/tone_list.h"
#include "words/language_pack.h"

namespace hm3300::words {

namespace {

namespace TextId = model::TextId;
using model::ChannelField;

// A tone field has a word only for no tone; every other tone is written by the tone list.
constexpr std::array<ValueKind, 1> kToneKinds{ValueKind::Off};
constexpr std::array<ValueKind, 2> kPowerKinds{ValueKind::High, ValueKind::Low};
constexpr std::array<ValueKind, 2> kBandwidthKinds{ValueKind::Narrow, ValueKind::Wide};
constexpr std::array<ValueKind, 2> kFlagKinds{ValueKind::Off, ValueKind::On};
constexpr std::array<ValueKind, 3> kVoiceKinds{ValueKind::Off, ValueKind::Compander,
                                               ValueKind::Scrambler};

}  // namespace

// The braced list fills the members in their declared order, off first and scrambler last, so the
// calls here must keep that order.
ValueWords ValueWords::of(const LanguagePack& pack) {
    const auto word = [&pack](ValueKind kind) { return pack.text(packTextId(kind)); };
    return ValueWords{
        word(ValueKind::Off),       word(ValueKind::On),        word(ValueKind::High),
        word(ValueKind::Low),       word(ValueKind::Wide),      word(ValueKind::Narrow),
        word(ValueKind::Compander), word(ValueKind::Scrambler),
    };
}

const std::string& ValueWords::word(ValueKind kind) const {
    switch (kind) {
        case ValueKind::Off:
            return off;
        case ValueKind::On:
            return on;
        case ValueKind::High:
            return high;
        case ValueKind::Low:
            return low;
        case ValueKind::Wide:
            return wide;
        case ValueKind::Narrow:
            return narrow;
        case ValueKind::Compander:
            return compander;
        case ValueKind::Scrambler:
            return scrambler;
    }
    // Reached only for a value outside the enumerators, which then reads as the off word.
    return off;
}

const std::string& ValueWords::word(model::Power power) const {
    return word(kindOf(power));
}

const std::string& ValueWords::word(model::Bandwidth bandwidth) const {
    return word(kindOf(bandwidth));
}

const std::string& ValueWords::word(model::VoiceMode mode) const {
    return word(kindOf(mode));
}

// A tone's word is its tone list text, with this pack's off word given for the no-tone entry.
std::string ValueWords::word(model::Tone tone) const {
    return model::ToneList::text(tone.index(), off);
}

int packTextId(ValueKind kind) {
    switch (kind) {
        case ValueKind::Off:
            return TextId::Off;
        case ValueKind::On:
            return TextId::On;
        case ValueKind::High:
            return TextId::High;
        case ValueKind::Low:
            return TextId::Low;
        case ValueKind::Wide:
            return TextId::Wide;
        case ValueKind::Narrow:
            return TextId::Narrow;
        case ValueKind::Compander:
            return TextId::Compander;
        case ValueKind::Scrambler:
            return TextId::Scrambler;
    }
    return TextId::Off;
}

std::span<const ValueKind> valueKindsOf(ChannelField field) {
    switch (field) {
        case ChannelField::RxTone:
        case ChannelField::TxTone:
            // Receive and send tones share the one-word list.
            return kToneKinds;
        case ChannelField::Power:
            return kPowerKinds;
        case ChannelField::Bandwidth:
            return kBandwidthKinds;
        case ChannelField::VoiceMode:
            return kVoiceKinds;
        default:
            // Fields isFlag accepts read Off or On; any other field, such as a frequency, has no
            // words.
            return model::isFlag(field) ? std::span<const ValueKind>(kFlagKinds)
                                        : std::span<const ValueKind>();
    }
}

ValueKind kindOf(bool on) {
    return on ? ValueKind::On : ValueKind::Off;
}

ValueKind kindOf(model::Power power) {
    // Every power other than High reads as Low.
    return power == model::Power::High ? ValueKind::High : ValueKind::Low;
}

ValueKind kindOf(model::Bandwidth bandwidth) {
    return bandwidth == model::Bandwidth::Wide ? ValueKind::Wide : ValueKind::Narrow;
}

ValueKind kindOf(model::VoiceMode mode) {
    switch (mode) {
        case model::VoiceMode::Compander:
            return ValueKind::Compander;
        case model::VoiceMode::Scrambler:
            return ValueKind::Scrambler;
        case model::VoiceMode::Off:
            break;
    }
    return ValueKind::Off;
}

std::vector<std::string> toneItems(const ValueWords& words) {
    std::vector<std::string> items;
    // One entry per tone list index, 0 to kSize - 1.
    items.reserve(model::ToneList::kSize);
    for (int index = 0; index < model::ToneList::kSize; ++index) {
        items.push_back(model::ToneList::text(index, words.off));
    }
    return items;
}

}  // namespace hm3300::words
