/*
 * Checks how sheet text is found for channel fields and radio options. channelFieldWord gives a
 * field's value in the words of the sheet's language pack, and optionValueWord renders an option
 * as its settings page does. Channels are built with setFieldFromText, so their values enter as a
 * file would hold them.
 */
#include "print/sheet_words.h"

#include <gtest/gtest.h>

#include "support/channel_texts.h"
#include "words/value_words.h"

namespace hm3300::print {
namespace {

using model::ChannelField;
using model::Option;
using words::Language;
using words::LanguagePack;

// A channel saved under the Chinese words, shown on an English sheet.
TEST(SheetWords, ChannelValuesTakeTheSheetsWordsAndOtherTextsStayAsTheyAre) {
    model::Channel channel;
    setFieldFromText(channel, ChannelField::RxFreq, "435.12500");
    // Fields set after this call keep their given text, so the defaults show in TxTone, Power,
    // Bandwidth and ScanAdd.
    channel.fillNewChannelDefaults();
    setFieldFromText(channel, ChannelField::RxTone, "D023N");
    setFieldFromText(channel, ChannelField::Dtmf, "yes");
    // Dtmf "yes" and Alias "OFF" are expected back unchanged, even though OFF is also the word
    // that TxTone shows.
    setFieldFromText(channel, ChannelField::Alias, "OFF");
    const LanguagePack& english = LanguagePack::builtin(Language::English);
    const struct {
        ChannelField field;
        const char* word;
    } cases[]{
        {ChannelField::RxFreq, "435.12500"}, {ChannelField::RxTone, "D023N"},
        {ChannelField::TxTone, "OFF"},       {ChannelField::Power, "High"},
        {ChannelField::Bandwidth, "Wide"},   {ChannelField::ScanAdd, "ON"},
        {ChannelField::Dtmf, "yes"},         {ChannelField::Alias, "OFF"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(channelFieldWord(channel, each.field, english), each.word)
            << model::fieldName(each.field);
    }
}

TEST(SheetWords, OptionsReadAsTheirPagesShowThem) {
    model::RadioSettings settings;
    settings.setChoice(Option::TOT, 4);
    settings.setChoice(Option::PTT_ID, 2);
    settings.setFlag(Option::Beep, false);
    settings.setNumber(Option::Pretime, 600);
    settings.setText(Option::Private, "1234");
    const LanguagePack& english = LanguagePack::builtin(Language::English);
    EXPECT_EQ(optionValueWord(settings, Option::TOT, english), "4 min");
    EXPECT_EQ(optionValueWord(settings, Option::PTT_ID, english), "Both");
    EXPECT_EQ(optionValueWord(settings, Option::Beep, english), "OFF");
    // Save is never set, so this reads its default.
    EXPECT_EQ(optionValueWord(settings, Option::Save, english), "ON");
    EXPECT_EQ(optionValueWord(settings, Option::Pretime, english), "600");
    EXPECT_EQ(optionValueWord(settings, Option::Private, english), "1234");
    // The pack from builtin() with no argument gives the Chinese word here.
    EXPECT_EQ(optionValueWord(settings, Option::TOT, LanguagePack::builtin()), "4分钟");
    settings.setChoice(Option::Squelch, 42);
    // A choice outside the option's list gives an empty word rather than a number.
    EXPECT_EQ(optionValueWord(settings, Option::Squelch, english), "");
}

}  // namespace
}  // namespace hm3300::print
