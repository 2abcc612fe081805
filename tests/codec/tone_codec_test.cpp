#include "codec/tone_codec.h"

#include <gtest/gtest.h>

#include "model/tone_list.h"

namespace hm3300::codec {
namespace {

TEST(ToneCodec, CodeTablesGiveThePositionOfTheKey) {
    EXPECT_EQ(encodeCtcss(63), "01");
    EXPECT_EQ(encodeCtcss(67), "02");
    EXPECT_EQ(encodeCtcss(100), "0E");
    EXPECT_EQ(encodeCtcss(254), "33");
    EXPECT_EQ(encodeCtcss(64), "");
    EXPECT_EQ(encodeCtcss(-1), "");
    EXPECT_EQ(encodeDcs(17), "01");
    EXPECT_EQ(encodeDcs(23), "02");
    EXPECT_EQ(encodeDcs(114), "13");
    EXPECT_EQ(encodeDcs(754), "6B");
    EXPECT_EQ(encodeDcs(18), "");
}

// The tone list entry a tone text names, as a tone field's value.
model::FieldValue<model::Tone> tone(std::string_view text) {
    return *model::Tone::fromIndex(model::ToneList::indexOf(text, "OFF"));
}

struct EncodeCase {
    bool receive;
    const char* text;
    const char* field;
};

TEST(ToneCodec, TonesEncodeToCodeAndDirectionFlag) {
    for (const EncodeCase& c : {
             EncodeCase{true, "67.0", "0282"},
             EncodeCase{false, "67.0", "0281"},
             EncodeCase{true, "100.0", "0E82"},
             EncodeCase{true, "254.1", "3382"},
             EncodeCase{true, "D023N", "02C4"},
             EncodeCase{false, "D023N", "02C3"},
             EncodeCase{false, "D023I", "02E3"},
             EncodeCase{true, "D754I", "6BE4"},
             EncodeCase{true, "OFF", "FF00"},
             EncodeCase{false, "OFF", "FF00"},
         }) {
        const HexText field = c.receive ? encodeRxTone(tone(c.text)) : encodeTxTone(tone(c.text));
        EXPECT_EQ(field, c.field) << c.text << (c.receive ? " rx" : " tx");
    }
}

// The write check refuses both; the encoder still gives the field of no tone.
TEST(ToneCodec, AnUnsetToneOrAKeptTextEncodesAsNoTone) {
    EXPECT_EQ(encodeRxTone({}), "FF00");
    EXPECT_EQ(encodeTxTone(model::FieldValue<model::Tone>::kept("67.5")), "FF00");
}

TEST(ToneCodec, EveryToneListEntryRoundTrips) {
    for (int index = 0; index < model::ToneList::kSize; ++index) {
        const model::FieldValue<model::Tone> entry = *model::Tone::fromIndex(index);
        EXPECT_EQ(decodeTone(encodeRxTone(entry)), entry) << index;
        EXPECT_EQ(decodeTone(encodeTxTone(entry)), entry) << index;
    }
}

struct DecodeCase {
    const char* field;
    int index;
};

TEST(ToneCodec, FieldsDecodeByTheFlagNibble) {
    for (const DecodeCase& c : {
             DecodeCase{"0282", 2}, DecodeCase{"02C4", 53}, DecodeCase{"02E4", 160},
             DecodeCase{"0E81", 14}, DecodeCase{"FF00", 0}, DecodeCase{"FFFF", 0},
             DecodeCase{"0080", 0},    // CTCSS code 0 is the off entry
             DecodeCase{"3482", 52},   // only the list's own bounds count
             DecodeCase{"6CC3", 159},  // DCS normal code 108
             DecodeCase{"6BEF", 265},  // the low nibble of the flag is not read
             DecodeCase{"02", 0},      // a missing flag reads as erased: off
         }) {
        EXPECT_EQ(decodeTone(c.field),
                  model::FieldValue<model::Tone>(*model::Tone::fromIndex(c.index)))
            << c.field;
    }
}

TEST(ToneCodec, AnUnknownFlagOrACodeBeyondTheListGivesNoValue) {
    for (const char* field : {"0240", "0210", "FFC4", "6CE3"}) {
        EXPECT_FALSE(decodeTone(field).isSet()) << field;
    }
}

}  // namespace
}  // namespace hm3300::codec
