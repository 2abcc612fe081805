#include "compare/codeplug_compare.h"

#include <gtest/gtest.h>

#include "compare/field_values.h"
#include "model/language_pack.h"
#include "test_codeplugs.h"

namespace hm3300::compare {
namespace {

using link::testing::richCodeplug;
using model::ChannelField;
using model::Option;
using Kind = Difference::Kind;

// Texts that stand for the same value, whatever their language or spelling.
TEST(FieldValues, TextsOfOneValueAreTheSameValue) {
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
        {ChannelField::RxTone, " D023N\t", "D023N", true},
        {ChannelField::RxTone, "D023N", "D023I", false},
        {ChannelField::TxTone, "88.5", "D023N", false},
        {ChannelField::RxFreq, "145.125", "145.12500", true},
        {ChannelField::RxFreq, "145.12500", "145.13750", false},
        {ChannelField::TxFreq, "43", "043", true},   // the same frequency, off the raster
        {ChannelField::TxFreq, "43", "4x3", false},  // texts of no value compare as texts
        {ChannelField::Alias, "ABC", "ABC ", false},
        {ChannelField::Power, "HIGH", "High", false},  // a word of no known language
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameValue(c.field, c.left, c.right), c.same)
            << model::fieldName(c.field) << ": " << c.left << " / " << c.right;
    }
}

TEST(FieldValues, ValuesAreShownInTheWordsOfThePack) {
    const auto& english = model::LanguagePack::builtin(model::Language::English);
    EXPECT_EQ(fieldWords(ChannelField::Power, "高功率", english), "High");
    EXPECT_EQ(fieldWords(ChannelField::RxTone, "禁用", english), "OFF");
    EXPECT_EQ(fieldWords(ChannelField::RxTone, " ", english), "OFF");
    EXPECT_EQ(fieldWords(ChannelField::TxTone, "D023I", english), "D023I");
    EXPECT_EQ(fieldWords(ChannelField::VoiceMode, "", english), "empty");
    EXPECT_EQ(fieldWords(ChannelField::Alias, "A\x1B", english), "A\\x1B");
    EXPECT_EQ(fieldWords(ChannelField::Power, "High", model::LanguagePack::builtin()), "高功率");
}

TEST(CodeplugCompare, ACodeplugEqualsItselfInAnotherLanguage) {
    const model::Codeplug chinese = richCodeplug();
    model::Codeplug english = chinese;
    english.channels.convertValueTexts(
        model::ValueTexts::fromPack(model::LanguagePack::builtin(model::Language::English)));
    ASSERT_NE(english.channels, chinese.channels);
    EXPECT_TRUE(compareCodeplugs(chinese, english).empty());
}

TEST(CodeplugCompare, ChangedFieldsThenOptionsThenBandsInTheirOrder) {
    const model::Codeplug left = richCodeplug();
    model::Codeplug right = left;
    right.channels.row(2)[ChannelField::RxTone] = "D023N";
    right.channels.row(2)[ChannelField::RxCode] = "53";  // follows the tone: not compared
    right.channels.row(2)[ChannelField::Alias] = "FIRE";
    right.channels.row(5).clear();
    right.channels.row(7)[ChannelField::RxFreq] = "440.00000";
    right.settings.setChoice(Option::Squelch, 3);
    right.settings.setText(Option::BOT, "");
    right.bands[model::BandListId::BAND_Rx1] = {{"136-174MHz", "350-390MHz"}, 1};

    const std::vector<Difference> found = compareCodeplugs(left, right);
    const std::vector<Difference> expected{
        {.kind = Kind::ChannelField,
         .channel = 2,
         .field = ChannelField::RxTone,
         .left = {"D023I"},
         .right = {"D023N"}},
        {.kind = Kind::ChannelField,
         .channel = 2,
         .field = ChannelField::Alias,
         .left = {"POLICE"},
         .right = {"FIRE"}},
        {.kind = Kind::Channel, .channel = 5, .left = {"145.72500"}, .right = {""}},
        {.kind = Kind::Channel, .channel = 7, .left = {""}, .right = {"440.00000"}},
        {.kind = Kind::Option, .option = Option::Squelch, .left = {{}, 9}, .right = {{}, 3}},
        {.kind = Kind::Option, .option = Option::BOT, .left = {"*0#"}, .right = {""}},
        {.kind = Kind::Band,
         .band = model::BandListId::BAND_Rx1,
         .left = {"136-174MHz"},
         .right = {"350-390MHz"}},
    };
    EXPECT_EQ(found, expected);
}

// Fields of a channel neither side holds are not compared: the radio keeps nothing of it.
TEST(CodeplugCompare, ChannelsNeitherSideHoldsDoNotDiffer) {
    model::Codeplug left;
    model::Codeplug right;
    right.channels.row(3)[ChannelField::VoiceMode] = "OFF";
    right.channels.row(3)[ChannelField::Alias] = "OLD";
    EXPECT_TRUE(compareCodeplugs(left, right).empty());
}

}  // namespace
}  // namespace hm3300::compare
