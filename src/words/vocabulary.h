#pragma once
// The words of every language the program knows, to read values back from a file whatever
// language it was saved in, and to tell which language that was. The built-in packs' words
// are always known; a pack beside the programs adds its own (a pack may word a value
// differently, "HIGH" for "High").

#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "model/radio_settings.h"
#include "words/language_pack.h"
#include "words/value_words.h"

namespace hm3300::words {

// A set of languages, by the order of Language.
using LanguageSet = std::bitset<3>;

class Vocabulary {
public:
    // The words of the three built-in packs.
    Vocabulary();

    // The words of `pack` are words of `language` too.
    void add(Language language, const LanguagePack& pack);

    struct Reading {
        ValueKind kind;
        LanguageSet languages;  // the languages whose word `text` is
    };
    // The value among `kinds` that `text` is the word of in some language, compared exactly.
    std::optional<Reading> read(std::string_view text, std::span<const ValueKind> kinds) const;

    // The languages whose item `index` of the choice `option` reads `text`.
    LanguageSet itemLanguages(model::Option option, int index, std::string_view text) const;

private:
    std::vector<std::pair<Language, LanguagePack>> packs_;
};

// Which language a file's words are in: each word read votes for the languages it is a word
// of.
class LanguageVotes {
public:
    void add(LanguageSet languages);
    // The language most words were of; on a tie the first of Chinese, English and
    // traditional Chinese.
    Language winner() const;

private:
    std::array<int, 3> counts_{};
};

}  // namespace hm3300::words
