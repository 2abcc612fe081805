// Save: the codeplug as the 187 lines of the file, then GBK on disk.

#include <charconv>

#include "file/codeplug_file.h"
#include "file/codeplug_layout.h"
#include "file/file_io.h"
#include "file/gbk_text.h"
#include "file/utf8_text.h"
#include "model/quoted_text.h"
#include "model/text_ids.h"
#include "words/channel_words.h"
#include "words/choice_items.h"

namespace hm3300::file {

namespace {

using model::Option;
using model::OptionKind;

// 100 stays "100", 10.5 stays "10.5": no exponent, no trailing zeros.
std::string shortestDecimal(double value) {
    // Fixed notation of the largest double needs 309 integer digits plus a sign, so 400 characters
    // hold any value. Without a precision argument, to_chars writes the shortest digits that read
    // back as the same value.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string optionValue(Option option, const model::RadioSettings& settings,
                        const words::LanguagePack& pack) {
    // Each option kind has its own text form in the file. The empty result at the end is reached
    // only for a kind outside the four listed.
    switch (model::optionDefinition(option).kind) {
        case OptionKind::Choice: {
            // The item text is for the human reader; the reader takes only the index.
            const int index = settings.choice(option);
            // For example, index 2 is written as "2" and a space, followed by the item text for
            // that index in the language pack.
            return std::to_string(index) + " " + words::choiceItemText(option, index, pack);
        }
        case OptionKind::Flag:
            return settings.flag(option) ? "1" : "0";
        case OptionKind::Number:
            return shortestDecimal(settings.number(option));
        case OptionKind::Text:
            return settings.text(option);
    }
    return {};
}

std::string settingLine(const LayoutLine& line, const model::Codeplug& codeplug,
                        const words::LanguagePack& pack) {
    // A layout line names either a fixed text or a key with a value after one space. An Empty
    // layout line becomes a blank line in the file.
    switch (line.kind) {
        case LayoutLine::Kind::Header:
            return std::string(kHeader);
        case LayoutLine::Kind::Empty:
            return {};
        case LayoutLine::Kind::Band:
            // The band's value is the text of its current selection.
            return std::string(line.key()) + " " + codeplug.bands[line.band].selectedText();
        case LayoutLine::Kind::Option:
            return std::string(line.key()) + " " +
                   optionValue(line.option, codeplug.settings, pack);
    }
    return {};
}

std::string channelLine(int number, const model::Channel& channel, const words::ValueWords& words) {
    // Each field follows " | ", and the line also ends with " | ". For example, two fields a and b
    // give "CH" plus the row label, then " | a | b | ".
    std::string line = "CH" + model::ChannelTable::rowLabel(number);
    for (model::ChannelField field : model::allChannelFields()) {
        line += " | ";
        line += words::fieldText(channel, field, words);
    }
    return line + " | ";
}

// Every line ends in CR LF, the last one too.
void appendLine(std::string& text, std::string_view line) {
    text += line;
    text += "\r\n";
}

}  // namespace

// The settings come first, in layout order. Then one line follows for each channel row, numbered
// from 1 to kRows.
std::string formatCodeplug(const model::Codeplug& codeplug, const words::LanguagePack& pack) {
    std::string text;
    for (const LayoutLine& line : settingsLayout()) {
        appendLine(text, settingLine(line, codeplug, pack));
    }
    // The value words are built from the pack once and then shared by every channel row.
    const words::ValueWords words = words::ValueWords::of(pack);
    for (int number = 1; number <= model::ChannelTable::kRows; ++number) {
        appendLine(text, channelLine(number, codeplug.channels.row(number), words));
    }
    return text;
}

std::optional<std::string> encodeCodeplugFile(const model::Codeplug& codeplug,
                                              const words::LanguagePack& pack,
                                              model::Message& problem) {
    namespace TextId = model::TextId;
    // The whole text is formatted in UTF-8 before any conversion. This lets failedAt be read as a
    // byte offset into `text`.
    const std::string text = formatCodeplug(codeplug, pack);
    TextConversion gbk = utf8ToGbk(text);
    switch (gbk.status) {
        case TextConversion::Status::Ok:
            return std::move(gbk.text);
        case TextConversion::Status::NoConverter:
            problem = model::Message(TextId::NoGbkConverter);
            return std::nullopt;
        // The message names the line and the first character that GBK cannot hold. Both are found
        // from the failing byte offset in the UTF-8 text.
        case TextConversion::Status::Unconvertible: {
            const std::string_view character =
                firstCharacters(std::string_view(text).substr(gbk.failedAt), 1);
            problem = {
                TextId::NotInGbk,
                {std::to_string(lineNumberAt(text, gbk.failedAt)), model::quotedText(character)}};
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<model::Message> saveCodeplug(const std::string& path, const model::Codeplug& codeplug,
                                           const words::LanguagePack& pack) {
    // encodeCodeplugFile fills `problem` only when it returns nothing.
    model::Message problem;
    const auto bytes = encodeCodeplugFile(codeplug, pack, problem);
    if (!bytes) {
        // The encoding failure is wrapped with the quoted path, and nothing is written to disk.
        return model::Message(model::TextId::CannotSave, {model::quotedText(path), problem});
    }
    return replaceFile(path, *bytes);
}

}  // namespace hm3300::file
