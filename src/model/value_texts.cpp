/*
 * Ties each ValueKind to three switch-based lookups: the fixed words it is recognised by in every
 * language, the member of ValueTexts that holds its word in the current language, and its language
 * pack id. recognise walks the caller's candidate kinds in order and tests each one's recognised
 * words for an exact match, so only kinds listed as candidates can be found.
 */
#include "model/value_texts.h"

#include <algorithm>
#include <array>

#include "model/text_ids.h"

namespace hm3300::model {

namespace {

// "禁用" serves both Chinese variants.
constexpr std::array<std::string_view, 2> kOff{"禁用", "OFF"};
constexpr std::array<std::string_view, 3> kOn{"启用", "ON", "啟用"};
constexpr std::array<std::string_view, 2> kHigh{"高功率", "High"};
constexpr std::array<std::string_view, 2> kLow{"低功率", "Low"};
constexpr std::array<std::string_view, 3> kWide{"宽带", "Wide", "寬帶"};
constexpr std::array<std::string_view, 3> kNarrow{"窄带", "Narrow", "窄帶"};
constexpr std::array<std::string_view, 3> kCompander{"压扩", "Comp", "壓擴"};
constexpr std::array<std::string_view, 3> kScrambler{"扰频", "scrambler", "擾頻"};

}  // namespace

// The span views a namespace-scope constexpr array, so it outlives every caller; a value outside
// the enumerators gets an empty span.
std::span<const std::string_view> recognisedTexts(ValueKind kind) {
    switch (kind) {
        case ValueKind::Off:
            return kOff;
        case ValueKind::On:
            return kOn;
        case ValueKind::High:
            return kHigh;
        case ValueKind::Low:
            return kLow;
        case ValueKind::Wide:
            return kWide;
        case ValueKind::Narrow:
            return kNarrow;
        case ValueKind::Compander:
            return kCompander;
        case ValueKind::Scrambler:
            return kScrambler;
    }
    return {};
}

const std::string& ValueTexts::text(ValueKind kind) const {
    switch (kind) {
        case ValueKind::Off:
            return OffText;
        case ValueKind::On:
            return OnText;
        case ValueKind::High:
            return HighText;
        case ValueKind::Low:
            return LowText;
        case ValueKind::Wide:
            return WideText;
        case ValueKind::Narrow:
            return NarrowText;
        case ValueKind::Compander:
            return CompanderText;
        case ValueKind::Scrambler:
            return ScramblerText;
    }
    // A value outside the enumerators falls back to the Off word.
    return OffText;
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

// The result points into `candidates`, so it is valid only while that storage lives. The
// comparison is case-sensitive, so "on" matches no kind while "ON" matches On.
const ValueKind* recognise(std::string_view text, std::span<const ValueKind> candidates) {
    for (const ValueKind& kind : candidates) {
        auto texts = recognisedTexts(kind);
        if (std::find(texts.begin(), texts.end(), text) != texts.end()) {
            return &kind;
        }
    }
    return nullptr;
}

}  // namespace hm3300::model
