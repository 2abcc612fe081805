/*
 * Checks how `lineOf` words one `Difference` as a single line, and the pieces `placeOf`, `fieldOf`
 * and `subjectOf` give for an option. The `Sides` value chooses how the two values are joined:
 * "written X, radio holds Y", "codeplug X, radio Y", or "X -> Y" for two codeplugs. The language
 * pack chooses the words, and channel field values are given as the grid's texts.
 */
#include "compare/difference_words.h"

#include <gtest/gtest.h>

#include "codec/memory_map.h"
#include "support/channel_texts.h"
#include "words/language_pack.h"
#include "words/message_text.h"

namespace hm3300::compare {
namespace {

using model::ChannelField;
using model::Option;
using Kind = Difference::Kind;

// A side holding a channel at 145.72500 with `text` in `field`, as a file holding it gives it.
Side channelSide(ChannelField field, std::string_view text) {
    // The receive frequency is set first because a channel line names the channel by it, as in
    // "CH005: 145.72500 -> no channel". A default `Side` with no frequency reads "no channel".
    Side side;
    setFieldFromText(side.channel, ChannelField::RxFreq, "145.72500");
    // `text` is the grid's text for the field, such as "D023N" or the Chinese on/off words that
    // the English line shows as ON and OFF.
    setFieldFromText(side.channel, field, text);
    return side;
}

// The English pack that every case of the table below is worded in.
const words::LanguagePack& english() {
    return words::LanguagePack::builtin(words::Language::English);
}

// One case for each kind and each `Sides` value. A missing `.right` reads "no channel" or "empty".
// Option numbers are worded per option: TOT 0 is "OFF" and 4 is "4 min", while Auto_Reset prints
// 10.5 as it is. Bytes are named by the block holding them and their offset in it:
// `nameSlotAddress(2) + 7` reads "alias of channel 2, byte 7".
TEST(DifferenceWords, EveryKindOfDifferenceOnOneLine) {
    const struct {
        Difference difference;
        Sides sides;
        const char* line;
    } cases[] = {
        {{.kind = Kind::ChannelField,
          .channel = 12,
          .field = ChannelField::RxTone,
          .left = channelSide(ChannelField::RxTone, "D023N"),
          .right = channelSide(ChannelField::RxTone, "D023I")},
         Sides::WrittenAndRadio,
         "CH012 receive tone: written D023N, radio holds D023I"},
        {{.kind = Kind::ChannelField,
          .channel = 3,
          .field = ChannelField::BusyLock,
          .left = channelSide(ChannelField::BusyLock, "启用"),
          .right = channelSide(ChannelField::BusyLock, "禁用")},
         Sides::CodeplugAndRadio,
         "CH003 busy lockout: codeplug ON, radio OFF"},
        {{.kind = Kind::Channel, .channel = 5, .left = channelSide(ChannelField::Alias, "")},
         Sides::TwoCodeplugs,
         "CH005: 145.72500 -> no channel"},
        {{.kind = Kind::Option,
          .option = Option::TOT,
          .left = {.number = 0},
          .right = {.number = 4}},
         Sides::TwoCodeplugs,
         "TOT: OFF -> 4 min"},
        {{.kind = Kind::Option,
          .option = Option::Key_Lock,
          .left = {.number = 1},
          .right = {.number = 0}},
         Sides::WrittenAndRadio,
         "Key Lock: written ON, radio holds OFF"},
        {{.kind = Kind::Option,
          .option = Option::Auto_Reset,
          .left = {.number = 10.5},
          .right = {.number = 3}},
         Sides::TwoCodeplugs,
         "Auto Reset: 10.5 -> 3"},
        {{.kind = Kind::Option, .option = Option::BOT, .left = {.text = "*0#"}},
         Sides::TwoCodeplugs,
         "BOT: *0# -> empty"},
        {{.kind = Kind::Band,
          .band = model::BandListId::BAND_Tx1,
          .left = {.text = "136-174MHz"},
          .right = {.text = "350-390MHz"}},
         Sides::TwoCodeplugs,
         "Band 2, transmit range: 136-174MHz -> 350-390MHz"},
        {{.kind = Kind::Byte,
          .address = codec::kOptionBlockAddress + 1,
          .left = {.number = 0x80},
          .right = {.number = 0x81}},
         Sides::WrittenAndRadio,
         "option block, byte 1: written 0x80, radio holds 0x81"},
        {{.kind = Kind::Byte,
          .address = codec::nameSlotAddress(2) + 7,
          .left = {.number = 0xFF},
          .right = {.number = 0x7F}},
         Sides::WrittenAndRadio,
         "alias of channel 2, byte 7: written 0xFF, radio holds 0x7F"},
        {{.kind = Kind::Byte,
          .address = codec::clearedBlockAddress(6) + 2,
          .left = {.number = 0xFF},
          .right = {.number = 0x00}},
         Sides::WrittenAndRadio,
         "cleared block 6, byte 2: written 0xFF, radio holds 0x00"},
    };
    // Each case is checked on its own, so a failure prints the line that came out wrong.
    for (const auto& c : cases) {
        EXPECT_EQ(lineOf(c.difference, c.sides, english()), c.line);
    }
}

TEST(DifferenceWords, TheWindowNamesOptionsAndWordsInItsLanguage) {
    // The power texts are given as "High" and "Low", yet the line holds the pack's own words for
    // them.
    const Difference power{.kind = Kind::ChannelField,
                           .channel = 1,
                           .field = ChannelField::Power,
                           .left = channelSide(ChannelField::Power, "High"),
                           .right = channelSide(ChannelField::Power, "Low")};
    // `builtin()` with no language gives the Chinese pack. It pads the channel number to three
    // digits, as in "信道 001", and uses its own colon and joining words.
    EXPECT_EQ(lineOf(power, Sides::WrittenAndRadio, words::LanguagePack::builtin()),
              "信道 001 发射功率：写入 高功率，电台为 低功率");
    const Difference squelch{.kind = Kind::Option,
                             .option = Option::Squelch,
                             .left = {.number = 9},
                             .right = {.number = 3}};
    // `placeOf` takes the option's caption from `captions`, whatever the option is. `fieldOf` is
    // empty for an option difference, and `subjectOf` gives the option's short name apart from any
    // caption.
    const OptionNames captions = [](Option) { return model::Message("Squelch level"); };
    EXPECT_EQ(words::english(placeOf(squelch, captions)), "Squelch level");
    EXPECT_TRUE(fieldOf(squelch).empty());
    EXPECT_EQ(words::english(subjectOf(squelch)), "Squelch");
}

}  // namespace
}  // namespace hm3300::compare
