/*
 * Turns copied channel rows into clipboard text and back. channelsText writes every field through
 * appendEscaped, so tabs, line breaks and backslashes inside a field survive. parseChannelsText
 * splits the text at raw tabs and line ends and hands each field to readFieldText, which reads
 * words in any language of the vocabulary. visibleColumnsText writes only the first
 * kVisibleFieldCount fields, with tabs and line breaks turned to blanks, for a spreadsheet. Both
 * writers share tabSeparatedRows, which takes the field order from model::allChannelFields().
 */
#include "words/channel_clipboard.h"

#include "words/channel_words.h"

namespace hm3300::words {

namespace {

constexpr char kFieldSeparator = '\t';
constexpr char kRowEnd = '\n';

// Escapes the same four characters that unescaped reverses, so a written field never holds a raw
// tab or line break and the separators stay unambiguous; e.g. a field a, tab, b is written as the
// four bytes a, backslash, t, b.
void appendEscaped(std::string& out, std::string_view field) {
    for (const char c : field) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
}

// The character a backslash and `code` stand for; nothing for an unknown escape.
std::optional<char> unescaped(char code) {
    switch (code) {
        case 't':
            return '\t';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case '\\':
            return '\\';
        default:
            return std::nullopt;
    }
}

// One line of a channelsText; nothing when it is not sixteen well-formed fields.
std::optional<model::Channel> parseChannelLine(std::string_view line,
                                               const Vocabulary& vocabulary) {
    // Starts with one empty field, so a line with k tabs gives k+1 fields; an empty line gives one
    // field and fails the count check.
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == kFieldSeparator) {
            fields.emplace_back();
        } else if (line[i] != '\\') {
            fields.back() += line[i];
        } else if (const auto c = i + 1 < line.size() ? unescaped(line[++i]) : std::nullopt) {
            fields.back() += *c;
        } else {
            return std::nullopt;
        }
    }
    // Fields are matched to allChannelFields() by position only.
    if (fields.size() != model::kChannelFieldCount) {
        return std::nullopt;
    }
    model::Channel channel;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The languages each word was read in are dropped here.
        readFieldText(channel, model::allChannelFields()[i], fields[i], vocabulary);
    }
    return channel;
}

// A spreadsheet cell cannot hold a tab or a line break.
void appendSpreadsheetCell(std::string& out, std::string_view field) {
    // Replaces rather than escapes, so "a\nb" shows as "a b" and cannot be told apart afterwards.
    for (const char c : field) {
        out += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    }
}

// `copied` one row a line, with the first `fieldCount` fields of each written by `append`
// and separated by tabs.
std::string tabSeparatedRows(std::span<const model::Channel> copied, const ValueWords& words,
                             int fieldCount,
                             void (*append)(std::string& out, std::string_view field)) {
    // fieldCount must not exceed the number of channel fields; both callers pass model constants.
    const auto fields = model::allChannelFields().first(static_cast<std::size_t>(fieldCount));
    std::string text;
    for (const model::Channel& channel : copied) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) {
                text += kFieldSeparator;
            }
            append(text, fieldText(channel, fields[i], words));
        }
        // Every row, the last one too, ends with kRowEnd, which parseChannelsText requires.
        text += kRowEnd;
    }
    return text;
}

}  // namespace

std::string channelsText(std::span<const model::Channel> copied, const ValueWords& words) {
    return tabSeparatedRows(copied, words, model::kChannelFieldCount, appendEscaped);
}

std::optional<std::vector<model::Channel>> parseChannelsText(std::string_view text,
                                                             const Vocabulary& vocabulary) {
    std::vector<model::Channel> channels;
    while (!text.empty()) {
        const std::size_t end = text.find(kRowEnd);
        // A last row without a line end, a row beyond ChannelTable::kRows or any bad row refuses
        // the whole text, so nothing is pasted in part.
        if (end == std::string_view::npos || channels.size() == model::ChannelTable::kRows) {
            return std::nullopt;
        }
        std::optional<model::Channel> channel = parseChannelLine(text.substr(0, end), vocabulary);
        if (!channel) {
            return std::nullopt;
        }
        channels.push_back(std::move(*channel));
        text.remove_prefix(end + 1);
    }
    // An empty text reads as nothing, not as zero channels.
    if (channels.empty()) {
        return std::nullopt;
    }
    return channels;
}

std::string visibleColumnsText(std::span<const model::Channel> copied, const ValueWords& words) {
    return tabSeparatedRows(copied, words, model::kVisibleFieldCount, appendSpreadsheetCell);
}

}  // namespace hm3300::words
