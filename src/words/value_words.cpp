#include "words/value_words.h"

#include "words/language_pack.h"

namespace hm3300::words {

model::ValueTexts valueTexts(const LanguagePack& pack) {
    using model::ValueKind;
    const auto word = [&pack](ValueKind kind) { return pack.text(model::packTextId(kind)); };
    return model::ValueTexts{
        word(ValueKind::Off),       word(ValueKind::On),        word(ValueKind::High),
        word(ValueKind::Low),       word(ValueKind::Wide),      word(ValueKind::Narrow),
        word(ValueKind::Compander), word(ValueKind::Scrambler),
    };
}

}  // namespace hm3300::words
