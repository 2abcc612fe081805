/*
 * Renders channel sheets to HTML with channelSheetHtml and checks them by plain substring search,
 * so each expectation pins exact markup: escaping of the heading, the text for a sheet without
 * channels, the settings groups, the call list and the CJK font runs. Each test starts from a
 * default codeplug, changes only what it checks and renders again after each change.
 */
#include "print/channel_sheet.h"

#include <gtest/gtest.h>

#include "support/channel_texts.h"
#include "words/value_words.h"

namespace hm3300::print {
namespace {

using words::Language;
using words::LanguagePack;

// Holds <, > and &, so the expectations below show that both the title and the printed-on line
// escape them.
const SheetHeading kHeading{"<radio> & co.p46", "2024-05-01"};

bool holds(const std::string& html, const std::string& text) {
    return html.find(text) != std::string::npos;
}

TEST(ChannelSheet, ACodeplugWithoutChannelsSaysSoAndListsItsSettings) {
    model::Codeplug codeplug;
    const std::string html = channelSheetHtml(codeplug, LanguagePack::builtin(Language::English),
                                              Language::English, kHeading);
    EXPECT_TRUE(holds(html, "<p>No channel has a receive frequency.</p>"));
    EXPECT_FALSE(holds(html, "class=\"channels\""));
    // A default codeplug has no receive frequency on any channel, so no channels table is written
    // and the heading counts 0 of 128.
    EXPECT_TRUE(holds(html, "<h2>Channels (0 of 128 in use)</h2>"));
    EXPECT_TRUE(holds(html, "<p>&lt;radio&gt; &amp; co.p46, printed on 2024-05-01</p>"));
    EXPECT_TRUE(holds(html, "<title>HM-3300D channel sheet – &lt;radio&gt; &amp; co.p46</title>"));
    for (const char* group :
         {">Basic settings<", ">DTMF System<", ">PTT ID<", ">Call list<", ">DTMF Decode<",
          ">Remote stun/kill<", ">Side key<", ">Frequency bands<"}) {
        EXPECT_TRUE(holds(html, group)) << group;
    }
}

// The call list shows the numbers that are set, under their entries; a list without any
// is left out.
TEST(ChannelSheet, TheCallListHoldsTheNumbersThatAreSet) {
    model::Codeplug codeplug;
    // Call0 is set to empty text, which shows that an empty entry is left out rather than written
    // as an empty cell.
    codeplug.settings.setText(model::Option::Call0, "");
    codeplug.settings.setText(model::Option::Call7, "*911#");
    const LanguagePack& english = LanguagePack::builtin(Language::English);
    std::string html = channelSheetHtml(codeplug, english, Language::English, kHeading);
    const std::string entry = "<td class=\"caption\" width=\"20%\">";
    EXPECT_TRUE(holds(html, entry + "7</td><td class=\"value\" width=\"13%\">*911#</td>"));
    EXPECT_FALSE(holds(html, entry + "0</td>"));

    // With its only set number cleared the list holds none, so the whole group and its heading
    // disappear.
    codeplug.settings.setText(model::Option::Call7, "");
    html = channelSheetHtml(codeplug, english, Language::English, kHeading);
    EXPECT_FALSE(holds(html, ">Call list<"));
}

TEST(ChannelSheet, ChineseRunsAreSetInTheCjkFontOfTheLanguage) {
    model::Codeplug codeplug;
    model::Channel& channel = codeplug.channels.row(5);
    setFieldFromText(channel, model::ChannelField::RxFreq, "435.12500");
    // Defaults are filled after the frequency so that channel 5 gets a complete row, which starts
    // with its three-digit number and then the frequency.
    channel.fillNewChannelDefaults();
    const std::string html =
        channelSheetHtml(codeplug, LanguagePack::builtin(), Language::Chinese, kHeading);
    EXPECT_TRUE(holds(html, "<html lang=\"zh-CN\">"));
    EXPECT_TRUE(holds(html, "span.cjk { font-family: 'Noto Sans CJK SC'; }"));
    EXPECT_TRUE(holds(html, "<td>005</td><td>435.12500</td><td><span class=\"cjk\">禁用</span>"));
    EXPECT_TRUE(holds(html, "<h1>HM-3300D <span class=\"cjk\">信道表</span></h1>"));

    // The same codeplug under the Taiwan pack must pick the TC family in the style rule.
    const std::string traditional = channelSheetHtml(
        codeplug, LanguagePack::builtin(Language::Taiwan), Language::Taiwan, kHeading);
    EXPECT_TRUE(holds(traditional, "span.cjk { font-family: 'Noto Sans CJK TC'; }"));
}

}  // namespace
}  // namespace hm3300::print
