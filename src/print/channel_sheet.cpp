/*
 * Builds the channel sheet as one HTML string: a style block naming the Latin and CJK fonts, a
 * heading, a summary line, a channel table and one settings table per group. Every text from the
 * codeplug or the language pack goes through cell() or markup(), which escape it and wrap CJK runs
 * in a span whose font the style sets, while tags and attributes are added unescaped. Headers come
 * from the pack by caption number, except the fixed DTMF and PTT ID headers.
 */
#include "print/channel_sheet.h"

#include <array>
#include <ctime>
#include <string_view>

#include "model/message.h"
#include "model/text_ids.h"
#include "print/sheet_fonts.h"
#include "print/sheet_settings.h"
#include "print/sheet_words.h"
#include "words/caption_text.h"
#include "words/message_text.h"

namespace hm3300::print {

namespace {

using model::ChannelField;

// The settings table puts this many captions with their values side by side.
constexpr std::size_t kSettingsPerRow = 3;

struct SheetColumn {
    ChannelField field;
    int headerId;  // 0: a header no language pack changes
    std::string_view fixedHeader;
};

// The grid's columns and headers, without its more-button.
constexpr std::array<SheetColumn, model::kVisibleFieldCount> kColumns{{
    {ChannelField::RxFreq, 26, {}},
    {ChannelField::RxTone, 27, {}},
    {ChannelField::TxFreq, 28, {}},
    {ChannelField::TxTone, 29, {}},
    {ChannelField::Power, 30, {}},
    {ChannelField::Bandwidth, 73, {}},
    {ChannelField::ScanAdd, 31, {}},
    {ChannelField::Dtmf, 0, "DTMF"},
    {ChannelField::PttId, 0, "PTT ID"},
    {ChannelField::Alias, 101, {}},
}};

// English, and any value outside the switch, gives "en".
std::string_view languageTag(words::Language language) {
    switch (language) {
        case words::Language::Chinese:
            return "zh-CN";
        case words::Language::Taiwan:
            return "zh-TW";
        case words::Language::English:
            break;
    }
    return "en";
}

// Escapes the characters that could end a text or a double-quoted attribute and copies every other
// byte, multibyte UTF-8 included. Example: "A&B <1>" gives "A&amp;B &lt;1&gt;".
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
            case '&':
                result += "&amp;";
                break;
            case '<':
                result += "&lt;";
                break;
            case '>':
                result += "&gt;";
                break;
            case '"':
                result += "&quot;";
                break;
            default:
                result += c;
        }
    }
    return result;
}

// `text` escaped, each run of Chinese characters in a span of the CJK font (sheet_fonts.h).
std::string markup(std::string_view text) {
    std::string result;
    forEachFontRun(text, [&result](std::string_view run, bool cjk) {
        // Example: "高 A" gives a cjk span around 高, then " A" as plain text.
        result += cjk ? "<span class=\"cjk\">" + escaped(run) + "</span>" : escaped(run);
    });
    return result;
}

// `attributes` are inserted unescaped and must begin with a space, e.g. " class=\"tinted\""; only
// `text` is escaped.
std::string cell(std::string_view tag, std::string_view text, std::string_view attributes = {}) {
    const std::string name(tag);
    return "<" + name + std::string(attributes) + ">" + markup(text) + "</" + name + ">";
}

std::string style(words::Language language) {
    return "<style>\n"
           "body { font-family: '" +
           std::string(kLatinFamily) +
           "'; font-size: 9pt; }\n"
           "span.cjk { font-family: '" +
           std::string(cjkFamily(language)) +
           "'; }\n"
           "h1 { font-size: 15pt; margin-bottom: 2pt; }\n"
           "h2 { font-size: 11pt; margin-top: 12pt; margin-bottom: 4pt; }\n"
           "table { border-collapse: collapse; }\n"
           "th, td { border: 1px solid #808080; padding: 1px 4px; vertical-align: middle; }\n"
           "th { background-color: #d8d8d8; text-align: left; }\n"
           "td { white-space: nowrap; }\n"
           "td.tinted { background-color: #f0f0f0; }\n"
           "td.caption { background-color: #f4f4f4; white-space: normal; }\n"
           "td.value { white-space: normal; }\n"
           "table.settings { margin-bottom: 4pt; }\n"
           "</style>\n";
}

// The active band and the own ID, which every radio of a fleet is told apart by.
std::string summary(const model::Codeplug& codeplug, const words::LanguagePack& pack) {
    // Both values are bold and kept apart by four non-breaking spaces.
    return "<p>" + markup(words::packCaption(pack, 85)) + " " +
           cell("b", activeBandText(codeplug, pack)) + "&nbsp;&nbsp;&nbsp;&nbsp; " +
           markup(words::packCaption(pack, 126)) + " " +
           cell("b", codeplug.settings.text(model::Option::Private)) + "</p>\n";
}

std::string channelRow(int number, const model::Channel& channel, const words::LanguagePack& pack,
                       bool tinted) {
    // The tint class goes on every cell of the row, not on the row.
    const std::string_view attributes = tinted ? " class=\"tinted\"" : "";
    // The row's label first, then one cell per entry of kColumns, in the header's order.
    std::string row = "<tr>" + cell("td", model::ChannelTable::rowLabel(number), attributes);
    for (const SheetColumn& column : kColumns) {
        row += cell("td", channelFieldWord(channel, column.field, pack), attributes);
    }
    return row + "</tr>\n";
}

// The header row repeats at the top of every page the table runs onto.
std::string channelTable(const model::ChannelTable& channels, const words::LanguagePack& pack) {
    // The first header stands over the row labels, followed by one per kColumns entry in
    // channelRow's order.
    std::string table = "<table class=\"channels\" width=\"100%\">\n<thead><tr>" +
                        cell("th", words::packCaption(pack, 25));
    for (const SheetColumn& column : kColumns) {
        table += cell("th", column.headerId != 0 ? words::packCaption(pack, column.headerId)
                                                 : std::string(column.fixedHeader));
    }
    table += "</tr></thead>\n<tbody>\n";
    // `shown` counts only printed channels, so tinting alternates on the page across gaps: if rows
    // 1, 4 and 7 exist, they are plain, tinted, plain.
    int shown = 0;
    for (int number = 1; number <= model::ChannelTable::kRows; ++number) {
        if (const model::Channel& channel = channels.row(number); channel.exists()) {
            table += channelRow(number, channel, pack, shown++ % 2 == 1);
        }
    }
    return table + "</tbody></table>\n";
}

// A table for each group, so that a group split between two pages shows its title on both.
std::string settingsTables(const model::Codeplug& codeplug, const words::LanguagePack& pack) {
    // The group title spans 2 × 3 = 6 columns, a caption and a value for each setting of a row.
    const std::string title = " colspan=\"" + std::to_string(2 * kSettingsPerRow) + "\"";
    std::string tables;
    for (const SheetGroup& group : settingsGroups(codeplug, pack)) {
        tables += "<table class=\"settings\" width=\"100%\">\n<thead><tr>" +
                  cell("th", group.title, title) + "</tr></thead>\n<tbody>\n";
        // Example: 7 entries give rows for entries 0–2, 3–5 and 6; the last row is padded with two
        // empty caption and value pairs, so every row has six cells.
        for (std::size_t first = 0; first < group.entries.size(); first += kSettingsPerRow) {
            tables += "<tr>";
            for (std::size_t i = first; i < first + kSettingsPerRow; ++i) {
                const SheetEntry entry = i < group.entries.size() ? group.entries[i] : SheetEntry{};
                // Three pairs of 20% and 13% take 99% of the width.
                tables += cell("td", entry.caption, " class=\"caption\" width=\"20%\"") +
                          cell("td", entry.value, " class=\"value\" width=\"13%\"");
            }
            tables += "</tr>\n";
        }
        tables += "</tbody></table>\n";
    }
    return tables;
}

}  // namespace

SheetHeading sheetHeadingToday(std::string origin) {
    // If localtime_r fails the date stays empty instead of stopping the sheet; the 16-byte buffer
    // holds "YYYY-MM-DD" and its terminator.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char date[16] = "";
    if (localtime_r(&now, &local) != nullptr) {
        std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    }
    return {std::move(origin), date};
}

std::string channelSheetHtml(const model::Codeplug& codeplug, const words::LanguagePack& pack,
                             words::Language language, const SheetHeading& heading) {
    const std::string title = words::packCaption(pack, model::TextId::SheetTitle);
    // The count fills the heading as count of kRows and decides whether the table or the
    // no-channels line follows.
    const int count = codeplug.channels.channelCount();
    // The page title joins sheet title and origin with an en dash and is escaped without markup,
    // since a title element takes no spans; sheet_pdf.cpp reads it back as PDF title and footer
    // name.
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + std::string(languageTag(language)) +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       escaped(title + " – " + heading.origin) + "</title>\n" + style(language) +
                       "</head>\n<body>\n";
    html += cell("h1", title) + "\n" +
            cell("p", words::textOf(model::Message(model::TextId::SheetMadeOn,
                                                   {heading.origin, heading.date}),
                                    pack)) +
            "\n" + summary(codeplug, pack);
    html += cell("h2", words::textOf(model::Message(model::TextId::SheetChannels,
                                                    {std::to_string(count),
                                                     std::to_string(model::ChannelTable::kRows)}),
                                     pack)) +
            "\n";
    html += count > 0 ? channelTable(codeplug.channels, pack)
                      : cell("p", words::packCaption(pack, model::TextId::SheetNoChannels)) + "\n";
    html += cell("h2", words::packCaption(pack, model::TextId::SheetSettings)) + "\n" +
            settingsTables(codeplug, pack);
    return html + "</body>\n</html>\n";
}

}  // namespace hm3300::print
