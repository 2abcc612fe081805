/*
 * Puts a message into words: its pack text with each place %1 to %9 replaced by that argument,
 * itself worded by the same pack; English and the stream operator use the built-in English pack.
 */
#include "words/message_text.h"

#include "words/language_pack.h"

namespace hm3300::words {

std::string textOf(const model::Message& message, const LanguagePack& pack) {
    // Id 0 marks a message that carries its own text.
    if (message.id() == 0) {
        return message.literal();
    }
    const std::string& form = pack.text(message.id());
    const auto& arguments = message.arguments();
    std::string text;
    text.reserve(form.size());
    for (std::size_t i = 0; i < form.size(); ++i) {
        const bool place =
            form[i] == '%' && i + 1 < form.size() && form[i + 1] >= '1' && form[i + 1] <= '9';
        if (!place) {
            text += form[i];
            continue;
        }
        // %1 is argument 0; a place past the last argument adds nothing.
        const auto argument = static_cast<std::size_t>(form[++i] - '1');
        if (argument < arguments.size()) {
            text += textOf(arguments[argument], pack);
        }
    }
    return text;
}

std::string english(const model::Message& message) {
    return textOf(message, LanguagePack::builtin(Language::English));
}

}  // namespace hm3300::words

namespace hm3300::model {

std::ostream& operator<<(std::ostream& out, const Message& message) {
    return out << words::english(message);
}

}  // namespace hm3300::model
