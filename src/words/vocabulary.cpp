/*
 * Reads value words back in any known language: the vocabulary keeps a copy of each pack with its
 * language, the three built-in ones first, and answers which value and which languages a text
 * stands for; LanguageVotes then tallies those language sets to pick a file's language.
 */
#include "words/vocabulary.h"

#include <algorithm>

#include "words/choice_items.h"

namespace hm3300::words {

namespace {

constexpr std::array<Language, 3> kLanguages{Language::Chinese, Language::English,
                                             Language::Taiwan};

// A language's bit and vote slot are its enum position, which matches its place in kLanguages.
std::size_t bit(Language language) {
    return static_cast<std::size_t>(language);
}

}  // namespace

Vocabulary::Vocabulary() {
    for (Language language : kLanguages) {
        add(language, LanguagePack::builtin(language));
    }
}

void Vocabulary::add(Language language, const LanguagePack& pack) {
    packs_.emplace_back(language, pack);
}

std::optional<Vocabulary::Reading> Vocabulary::read(std::string_view text,
                                                    std::span<const ValueKind> kinds) const {
    if (text.empty()) {
        return std::nullopt;
    }
    // The first kind in `kinds` whose word matches wins, and every pack that words it so adds its
    // language.
    for (ValueKind kind : kinds) {
        LanguageSet languages;
        for (const auto& [language, pack] : packs_) {
            if (pack.text(packTextId(kind)) == text) {
                languages.set(bit(language));
            }
        }
        if (languages.any()) {
            return Reading{kind, languages};
        }
    }
    return std::nullopt;
}

LanguageSet Vocabulary::itemLanguages(model::Option option, int index,
                                      std::string_view text) const {
    LanguageSet languages;
    for (const auto& [language, pack] : packs_) {
        if (choiceItemText(option, index, pack) == text) {
            languages.set(bit(language));
        }
    }
    return languages;
}

void LanguageVotes::add(LanguageSet languages) {
    for (Language language : kLanguages) {
        counts_[bit(language)] += languages.test(bit(language)) ? 1 : 0;
    }
}

Language LanguageVotes::winner() const {
    // max_element gives the first highest count, so a tie goes to the earlier language.
    return kLanguages[static_cast<std::size_t>(std::max_element(counts_.begin(), counts_.end()) -
                                               counts_.begin())];
}

}  // namespace hm3300::words
