#include "words/caption_text.h"

#include "words/language_pack.h"

namespace hm3300::words {

namespace {

// The length of the UTF-8 sequence that starts with `lead`.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

// The length of a Chinese menu's accelerator at `at`: a letter in brackets after the word,
// "(&Y)"; 0 when there is none.
std::size_t bracketedAcceleratorAt(std::string_view text, std::size_t at) {
    if (text.substr(at, 2) != "(&" || at + 2 >= text.size()) {
        return 0;
    }
    const char key = text[at + 2];
    const std::size_t close = at + 2 + sequenceLength(static_cast<unsigned char>(key));
    return key != '&' && key != ')' && close < text.size() && text[close] == ')' ? close + 1 - at
                                                                                 : 0;
}

}  // namespace

std::string withoutAccelerator(std::string_view text) {
    std::string bare;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t length = bracketedAcceleratorAt(text, i)) {
            i += length;
        } else {
            bare += text[i++];
        }
    }
    std::string result;
    for (std::size_t i = 0; i < bare.size(); ++i) {
        if (bare[i] != '&') {
            result += bare[i];
        } else if (i + 1 < bare.size() && bare[i + 1] == '&') {
            result += '&';
            ++i;
        }
    }
    return result;
}

std::string packCaption(const LanguagePack& pack, int id) {
    return withoutAccelerator(pack.text(id));
}

}  // namespace hm3300::words
