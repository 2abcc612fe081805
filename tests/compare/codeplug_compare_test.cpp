/*
 * Checks how two codeplugs are compared. sameValue decides whether a field holds the same value on
 * both sides, fieldWords shows a value in a language pack's words, and compareCodeplugs lists the
 * differences. Words of any known language for one value match, while texts that name no value are
 * compared as texts. Differences come per channel in channel order, then options, then bands.
 */
#include "compare/codeplug_compare.h"

#include <gtest/gtest.h>

#include "compare/field_values.h"
#include "support/channel_texts.h"
#include "test_codeplugs.h"
#include "words/language_pack.h"

namespace hm3300::compare {
namespace {

using link::testing::richCodeplug;
using model::ChannelField;
using model::Option;
using Kind = Difference::Kind;

// A channel holding `text` in `field`, as a file holding it there gives it.
model::Channel channelWith(ChannelField field, std::string_view text) {
    // RxFreq is set so that the channel exists and its fields take part in the comparison.
    model::Channel channel;
    setFieldFromText(channel, ChannelField::RxFreq, "145.12500");
    setFieldFromText(channel, field, text);
    return channel;
}

// Words that stand for the same value, whatever their language.
TEST(FieldValues, WordsOfOneValueAreTheSameValue) {
    // An empty voice mode differs from "OFF", but an empty tone equals "OFF". Frequency texts of
    // no value, such as "43" and "043", differ even though they would read as the same number.
    const struct {
        ChannelField field;
        const char* left;
        const char* right;
        bool same;
    } cases[] = {
        {ChannelField::Power, "高功率", "High", true},
        {ChannelField::Power, "High", "Low", false},
        {ChannelField::Vox, "启用", "啟用", true},
        {ChannelField::Vox, "ON", "OFF", false},
        {ChannelField::Bandwidth, "寬帶", "Wide", true},
        {ChannelField::VoiceMode, "壓擴", "Comp", true},
        {ChannelField::VoiceMode, "", "OFF", false},
        {ChannelField::RxTone, "禁用", "OFF", true},
        {ChannelField::RxTone, "", "OFF", true},  // a blank tone is written as no tone
        {ChannelField::RxTone, "D023N", "D023I", false},
        {ChannelField::TxTone, "88.5", "D023N", false},
        {ChannelField::RxFreq, "145.12500", "145.13750", false},
        {ChannelField::TxFreq, "43", "043", false},  // texts of no value compare as texts
        {ChannelField::TxFreq, "43", "43", true},
        {ChannelField::Alias, "ABC", "ABC ", false},
        {ChannelField::Power, "HIGH", "High", false},  // a word of no known language
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameValue(channelWith(c.field, c.left), channelWith(c.field, c.right), c.field),
                  c.same)
            << model::fieldName(c.field) << ": " << c.left << " / " << c.right;
    }
}

TEST(FieldValues, ValuesAreShownInTheWordsOfThePack) {
    const auto& english = words::LanguagePack::builtin(words::Language::English);
    const auto wordsOf = [&](ChannelField field, const char* text,
                             const words::LanguagePack& pack) {
        return fieldWords(channelWith(field, text), field, pack);
    };
    EXPECT_EQ(wordsOf(ChannelField::Power, "高功率", english), "High");
    EXPECT_EQ(wordsOf(ChannelField::RxTone, "禁用", english), "OFF");
    EXPECT_EQ(wordsOf(ChannelField::TxTone, "D023I", english), "D023I");
    // An empty value is shown as "empty", and a control character is escaped so it stays visible.
    EXPECT_EQ(wordsOf(ChannelField::VoiceMode, "", english), "empty");
    EXPECT_EQ(wordsOf(ChannelField::Alias, "A\x1B", english), "A\\x1B");
    // builtin() with no argument gives the default pack, whose word for high power differs from
    // the English one.
    EXPECT_EQ(wordsOf(ChannelField::Power, "High", words::LanguagePack::builtin()), "高功率");
}

TEST(CodeplugCompare, ChangedFieldsThenOptionsThenBandsInTheirOrder) {
    const model::Codeplug left = richCodeplug();
    // right starts as a copy, so only the changes below can appear as differences.
    model::Codeplug right = left;
    right.channels.row(2).rxTone = *model::Tone::fromIndex(53);  // D023N
    right.channels.row(2).alias = "FIRE";
    // Clearing row 5 removes the channel, giving one Channel difference that carries only the left
    // row. Row 7 gains an RxFreq and shows as a right-only channel.
    right.channels.row(5).clear();
    setFieldFromText(right.channels.row(7), ChannelField::RxFreq, "440.00000");
    right.settings.setChoice(Option::Squelch, 3);
    right.settings.setText(Option::BOT, "");
    // Band lists differ by their selected text, here "136-174MHz" against "350-390MHz" at index 1.
    right.bands[model::BandListId::BAND_Rx1] = {{"136-174MHz", "350-390MHz"}, 1};

    const std::vector<Difference> found = compareCodeplugs(left, right);
    // A field difference carries both whole rows, a channel difference only the side holding it,
    // and an option its number or its text.
    const std::vector<Difference> expected{
        {.kind = Kind::ChannelField,
         .channel = 2,
         .field = ChannelField::RxTone,
         .left = {.channel = left.channels.row(2)},
         .right = {.channel = right.channels.row(2)}},
        {.kind = Kind::ChannelField,
         .channel = 2,
         .field = ChannelField::Alias,
         .left = {.channel = left.channels.row(2)},
         .right = {.channel = right.channels.row(2)}},
        {.kind = Kind::Channel, .channel = 5, .left = {.channel = left.channels.row(5)}},
        {.kind = Kind::Channel, .channel = 7, .right = {.channel = right.channels.row(7)}},
        {.kind = Kind::Option,
         .option = Option::Squelch,
         .left = {.number = 9},
         .right = {.number = 3}},
        {.kind = Kind::Option, .option = Option::BOT, .left = {.text = "*0#"}, .right = {}},
        {.kind = Kind::Band,
         .band = model::BandListId::BAND_Rx1,
         .left = {.text = "136-174MHz"},
         .right = {.text = "350-390MHz"}},
    };
    EXPECT_EQ(found, expected);
}

// Fields of a channel neither side holds are not compared: the radio keeps nothing of it.
TEST(CodeplugCompare, ChannelsNeitherSideHoldsDoNotDiffer) {
    model::Codeplug left;
    model::Codeplug right;
    right.channels.row(3).voiceMode = model::VoiceMode::Off;
    right.channels.row(3).alias = "OLD";
    // Row 3 on the right has fields but no RxFreq, so neither side holds a channel there and its
    // fields are not compared.
    EXPECT_TRUE(compareCodeplugs(left, right).empty());
}

}  // namespace
}  // namespace hm3300::compare
