#include "codec/tone_codec.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "model/tone_list.h"

namespace hm3300::codec {

namespace {

namespace ToneList = model::ToneList;

const HexText kOffField = "FF00";

struct Flags {
    const char* ctcss;
    const char* dcsNormal;
    const char* dcsInverted;
};
constexpr Flags kReceiveFlags{"82", "C4", "E4"};
constexpr Flags kTransmitFlags{"81", "C3", "E3"};

// The decimal number spelled by `digits`, or -1 when it is not one.
int decimalNumber(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc{} && end == digits.data() + digits.size() ? value : -1;
}

// The whole-hertz part of a CTCSS text: "67.0" -> 67.
int ctcssKey(std::string_view tone) {
    return decimalNumber(tone.substr(0, tone.find('.')));
}

// The code's position in its table as two hex digits, or empty when it is not there.
template <typename Keys>
std::string positionCode(const Keys& keys, int key) {
    const auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) {
        return {};
    }
    return hexByte(static_cast<unsigned>(it - keys.begin() + 1));
}

// The field of a tone list entry: the CTCSS or DCS position and the flag of its kind.
HexText encodeTone(const model::FieldValue<model::Tone>& field, const Flags& flags) {
    const model::Tone* tone = field.value();
    if (tone == nullptr || tone->isOff()) {
        return kOffField;
    }
    const int index = tone->index();
    if (index >= ToneList::kFirstDcsInverted) {
        return hexByte(static_cast<unsigned>(index - ToneList::kFirstDcsInverted + 1)) +
               flags.dcsInverted;
    }
    if (index >= ToneList::kFirstDcsNormal) {
        return hexByte(static_cast<unsigned>(index - ToneList::kFirstDcsNormal + 1)) +
               flags.dcsNormal;
    }
    return hexByte(static_cast<unsigned>(index)) + flags.ctcss;
}

// The tone list index a field stands for, or -1 when the flag is unknown or the index lies
// beyond the list.
int toneIndex(std::string_view field) {
    const HexText h = normalizedField(field, 4);
    const int code = byteAt(h, 0);
    int index = -1;
    switch (hexValue(h[2])) {
        case 0x0:
        case 0xF:
            index = 0;
            break;
        case 0x8:
            index = code;
            break;
        case 0xC:
            index = code + ToneList::kFirstDcsNormal - 1;
            break;
        case 0xE:
            index = code + ToneList::kFirstDcsInverted - 1;
            break;
        default:
            break;
    }
    return index < ToneList::kSize ? index : -1;
}

}  // namespace

std::string encodeCtcss(int key) {
    static const std::vector<int> keys = [] {
        std::vector<int> wholeHertz;
        for (std::string_view tone : ToneList::ctcssTones()) {
            wholeHertz.push_back(ctcssKey(tone));
        }
        return wholeHertz;
    }();
    return positionCode(keys, key);
}

std::string encodeDcs(int key) {
    return positionCode(ToneList::dcsCodes(), key);
}

HexText encodeRxTone(const model::FieldValue<model::Tone>& tone) {
    return encodeTone(tone, kReceiveFlags);
}

HexText encodeTxTone(const model::FieldValue<model::Tone>& tone) {
    return encodeTone(tone, kTransmitFlags);
}

model::FieldValue<model::Tone> decodeTone(std::string_view field) {
    if (const auto tone = model::Tone::fromIndex(toneIndex(field))) {
        return *tone;
    }
    return {};
}

}  // namespace hm3300::codec
