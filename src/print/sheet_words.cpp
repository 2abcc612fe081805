/*
 * Turns channel fields and radio option values into the words a sheet prints. Channel fields go
 * through words::fieldText with the pack's value words; option values are chosen by the kind their
 * definition declares.
 */
#include "print/sheet_words.h"

#include <charconv>

#include "model/text_ids.h"
#include "words/channel_words.h"
#include "words/choice_items.h"

namespace hm3300::print {

std::string channelFieldWord(const model::Channel& channel, model::ChannelField field,
                             const words::LanguagePack& pack) {
    return words::fieldText(channel, field, words::ValueWords::of(pack));
}

std::string optionValueWord(const model::RadioSettings& settings, model::Option option,
                            const words::LanguagePack& pack) {
    // Choices become the pack's item text, flags the pack's On or Off text, numbers their decimal
    // digits, and texts are returned as stored.
    switch (model::optionDefinition(option).kind) {
        case model::OptionKind::Choice:
            return words::choiceItemText(option, settings.choice(option), pack);
        case model::OptionKind::Flag:
            return pack.text(settings.flag(option) ? model::TextId::On : model::TextId::Off);
        case model::OptionKind::Number: {
            char buffer[32];
            const auto end =
                std::to_chars(buffer, buffer + sizeof buffer, settings.number(option)).ptr;
            return std::string(buffer, end);
        }
        case model::OptionKind::Text:
            return settings.text(option);
    }
    // Reached only when the definition's kind is none of the four handled above; the result is
    // then an empty word.
    return {};
}

}  // namespace hm3300::print
