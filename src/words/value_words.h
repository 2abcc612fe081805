#pragma once
// The words a language pack gives the values of a channel.

#include "model/value_texts.h"

namespace hm3300::words {

class LanguagePack;

// The eight value words of `pack` (ids 34-37, 74, 75, 78, 79).
model::ValueTexts valueTexts(const LanguagePack& pack);

}  // namespace hm3300::words
