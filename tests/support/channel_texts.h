#pragma once
// Channels as the tests describe them: field by field in the words of a file, read as a
// file's field is (words/channel_words.h), and shown in simplified Chinese unless another
// language's words are given. In namespace hm3300, so that every test finds them unqualified.

#include <string>
#include <string_view>

#include "model/channel.h"
#include "words/channel_words.h"
#include "words/language_pack.h"

namespace hm3300 {

inline const words::Vocabulary& builtinVocabulary() {
    static const words::Vocabulary vocabulary;
    return vocabulary;
}

inline const words::ValueWords& chineseWords() {
    static const words::ValueWords chinese = words::ValueWords::of(words::LanguagePack::builtin());
    return chinese;
}

inline const words::ValueWords& englishWords() {
    static const words::ValueWords english =
        words::ValueWords::of(words::LanguagePack::builtin(words::Language::English));
    return english;
}

// Sets `field` as a file holding `text` there would.
inline void setFieldFromText(model::Channel& channel, model::ChannelField field,
                             std::string_view text) {
    words::readFieldText(channel, field, text, builtinVocabulary());
}

// The text of `field` as a file saved in `words` holds it.
inline std::string fieldTextOf(const model::Channel& channel, model::ChannelField field,
                               const words::ValueWords& words = chineseWords()) {
    return words::fieldText(channel, field, words);
}

}  // namespace hm3300
