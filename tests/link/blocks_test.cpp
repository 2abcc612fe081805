/*
 * Checks the radio memory layout: the request texts for reading and writing block addresses, and
 * the encoders and decoders of the option, DTMF, band, password and call, ID and code blocks.
 * Blocks are compared as hex text. Most tests encode settings to a fixed hex string, then decode
 * it back into RadioSettings preset to other values. A field the decoder does not set then shows
 * up in testing::differences, which returns an empty string when the two settings agree.
 */
#include "codec/blocks.h"

#include <gtest/gtest.h>

#include "codec/hex_text.h"
#include "codec/memory_map.h"
#include "link/requests.h"
#include "test_codeplugs.h"

namespace hm3300::link {
namespace {

using namespace codec;
using model::Option;
using model::RadioSettings;

HexText hex(const Bytes& bytes) {
    return toHexText(bytes);
}

// value() throws on malformed hex, so a mistyped test string ends the test rather than passing
// empty bytes.
Bytes bytes(std::string_view hex) {
    return hexTextToBytes(hex).value();
}

TEST(MemoryMap, RequestTextsOfTheFirstAndLastSlots) {
    struct Case {
        std::string request;
        std::string expected;
    };
    // A read is 52, 03, the two-byte address and the length: slot 1 at 0x0010 and slot 128 at
    // 0x0800 give 16-byte slots. A write is 57, the data length plus 2, the address and the data,
    // so 16 bytes give 0x12, 8 give 0x0A and 11 give 0x0D. Name slots are 8 bytes each, from
    // 0x0810 to 0x0C08.
    const Case cases[] = {
        {readRequest(channelSlotAddress(1), kBlockSize), "5203001010"},
        {readRequest(channelSlotAddress(128), kBlockSize), "5203080010"},
        {readRequest(nameSlotAddress(1), kNameSlotSize), "5203081008"},
        {readRequest(nameSlotAddress(128), kNameSlotSize), "52030C0808"},
        {readRequest(callBlockAddress(4), kBlockSize), "52030DC010"},
        {readRequest(kBandBlockAddress, kBlockSize), "52030CC010"},
        {writeRequest(channelSlotAddress(1), bytes(std::string(32, 'F'))),
         "57120010" + std::string(32, 'F')},
        {writeRequest(channelSlotAddress(128), bytes(std::string(32, 'F'))),
         "57120800" + std::string(32, 'F')},
        {writeRequest(nameSlotAddress(1), bytes("0F0F0F0F0F0FFFFF")), "570A08100F0F0F0F0F0FFFFF"},
        {writeRequest(nameSlotAddress(128), bytes("0F0F0F0F0F0FFFFF")), "570A0C080F0F0F0F0F0FFFFF"},
        {writeRequest(kDtmfBlockAddress, bytes(std::string(22, '0'))),
         "570D0C90" + std::string(22, '0')},
        {writeRequest(kPasswordBlockAddress, bytes("050800040107")), "57080CD0050800040107"},
        {writeRequest(clearedBlockAddress(7), encodeClearedBlock()),
         "57120D70" + std::string(32, 'F')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.request, c.expected);
    }
}

TEST(OptionBlock, ResetSettingsEncodeAndDecodeBack) {
    const RadioSettings reset;
    // The text argument becomes byte 0 of the block: "FF" here, "0A" in the next test.
    const HexText block = hex(encodeOptionBlock(reset, "FF"));
    EXPECT_EQ(block, "FF800202FF040300F9FFFF0302FEF0F0");

    // Four options are preset off their reset values, so the decode has to set each one back.
    RadioSettings decoded;
    decoded.setChoice(Option::Squelch, 7);
    decoded.setFlag(Option::Beep, false);
    decoded.setChoice(Option::VoxSQL, 6);
    decoded.setChoice(Option::Group, 4);
    decodeOptionBlock(bytes(block), decoded);
    EXPECT_EQ(testing::differences(decoded, reset), "");
}

TEST(OptionBlock, EveryFieldChangedSurvivesTheRoundTrip) {
    RadioSettings settings;
    settings.setChoice(Option::Squelch, 9);
    settings.setChoice(Option::scankind, 0);
    settings.setChoice(Option::VFO_MR, 0);
    settings.setFlag(Option::Save, false);
    settings.setFlag(Option::Beep, false);
    settings.setChoice(Option::step, 1);
    settings.setChoice(Option::TOT, 7);
    settings.setChoice(Option::APO, 15);
    settings.setChoice(Option::Band, 0);
    settings.setChoice(Option::MR_freq_MR_CH, 0);
    settings.setFlag(Option::Key_Lock, true);
    settings.setFlag(Option::VoxRX, false);
    settings.setFlag(Option::FM_Enable, false);
    settings.setFlag(Option::EMG, false);
    settings.setFlag(Option::Exp_Freq, true);
    settings.setChoice(Option::VoxSQL, 7);
    settings.setChoice(Option::VoxDelay, 3);
    settings.setFlag(Option::Strip, false);
    settings.setFlag(Option::DTMF_Beep, false);
    settings.setFlag(Option::Auto_ACK, false);
    settings.setChoice(Option::Monitor, 3);
    settings.setFlag(Option::ACK_Decode, false);
    settings.setFlag(Option::DTMF_Side, false);
    settings.setFlag(Option::Display_PTT_ID, false);
    settings.setChoice(Option::PTT_ID, 2);
    settings.setChoice(Option::Group, 5);

    const HexText block = hex(encodeOptionBlock(settings, "0A"));
    EXPECT_EQ(block, "0A800209B101070F490FFF08031372F5");
    RadioSettings decoded;
    decodeOptionBlock(bytes(block), decoded);
    EXPECT_EQ(testing::differences(decoded, settings), "");
}

// Byte 11 low nibble (VoxSQL), byte 12 (VoxDelay), byte 15 low nibble (Group),
// byte 14 low nibble (PTT ID) and the one-nibble Squelch field, with everything else reset.
HexText resetBlockWith(std::size_t character, char value) {
    // Hex character c is byte c / 2, its high nibble when c is even and its low nibble when c is
    // odd: 23 is the low nibble of byte 11, and 7 the low nibble of byte 3.
    HexText block = hex(encodeOptionBlock(RadioSettings{}, "FF"));
    block[character] = value;
    return block;
}

TEST(OptionBlock, ReadsOutOfRangeNibblesAsTheLayoutSays) {
    struct Case {
        std::size_t character;
        char nibble;
        Option option;
        int index;
    };
    // Nibbles outside each field's usual values map to the indexes listed; the Group nibble 9
    // leaves the preset 3 in place.
    const Case cases[] = {
        {23, '0', Option::VoxSQL, -1},  // no selection
        {23, '1', Option::VoxSQL, 0},   {23, '8', Option::VoxSQL, 7},
        {23, '9', Option::VoxSQL, 2},   {25, '3', Option::VoxDelay, 3},
        {25, '4', Option::VoxDelay, 4}, {25, '5', Option::VoxDelay, 2},
        {29, '7', Option::PTT_ID, 3},   {29, 'E', Option::PTT_ID, 2},
        {31, '7', Option::Group, 7},    {31, '9', Option::Group, 3},  // left as it was
        {7, 'C', Option::Squelch, 12},  {15, 'F', Option::APO, 15},
    };
    for (const Case& c : cases) {
        RadioSettings settings;
        // Group is preset to 3, so a case where decoding leaves it alone can be told apart from
        // one that sets it.
        settings.setChoice(Option::Group, 3);
        decodeOptionBlock(bytes(resetBlockWith(c.character, c.nibble)), settings);
        EXPECT_EQ(settings.choice(c.option), c.index)
            << "character " << c.character << " = " << c.nibble;
    }
}

TEST(DtmfBlock, ResetSettingsEncodeToElevenBytesAndBack) {
    RadioSettings settings;
    settings.setChoice(Option::SpareKeyAssignment, 2);
    // Eleven bytes, the size written to the DTMF block at 0x0C90.
    const HexText block = hex(encodeDtmfBlock(settings));
    EXPECT_EQ(block, "FFFFF2F10A0A002800F114");

    RadioSettings decoded;
    decoded.setNumber(Option::Digit_Time, 200);
    decoded.setFlag(Option::Stun, false);
    // Five FF bytes are appended, giving the decoder the 16 bytes a kBlockSize read returns.
    decodeDtmfBlock(bytes(block + "FFFFFFFFFF"), decoded);
    EXPECT_EQ(testing::differences(decoded, settings), "");
}

TEST(DtmfBlock, TimesInTensOfMillisecondsAndAutoResetInHalfSeconds) {
    RadioSettings settings;
    settings.setNumber(Option::Digit_Time, 100);
    settings.setNumber(Option::Pretime, 1000);
    settings.setNumber(Option::Auto_Reset, 10);
    settings.setFlag(Option::Stun, false);
    settings.setChoice(Option::Stun_Type, 0);
    const HexText block = hex(encodeDtmfBlock(settings));
    // Byte 4 holds Digit_Time in tens of milliseconds (100 gives 0x0A) and byte 7 holds Pretime
    // the same way (1000 gives 0x64). Byte 10 holds Auto_Reset in half seconds (10 gives 0x14).
    // Byte 9, with Stun off and Stun_Type 0, is 0x70.
    EXPECT_EQ(block.substr(8, 2), "0A");
    EXPECT_EQ(block.substr(14, 2), "64");
    EXPECT_EQ(block.substr(18, 2), "70");
    EXPECT_EQ(block.substr(20, 2), "14");

    RadioSettings decoded;
    decodeDtmfBlock(bytes("FFFFF5F60A0A002800F115"), decoded);
    // 0x15 is 21 half seconds, so Auto_Reset reads as 10.5; byte 2, F5, gives SpareKeyAssignment
    // 1, and byte 3, F6, gives Key_Assignment 2.
    EXPECT_EQ(decoded.number(Option::Digit_Time), 100);
    EXPECT_EQ(decoded.number(Option::Auto_Reset), 10.5);
    EXPECT_EQ(decoded.choice(Option::SpareKeyAssignment), 1);  // mod 4
    EXPECT_EQ(decoded.choice(Option::Key_Assignment), 2);
}

TEST(DtmfBlock, StunFromTheHighNibbleAndStunTypeFromBitZero) {
    struct Case {
        std::string byte9;
        bool stun;
        int stunType;
    };
    // Stun is on for the high nibbles F and 8 and off for 7 and 0. Stun_Type follows bit 0 of the
    // same byte, so F1 and 83 give 1.
    const Case cases[] = {{"F1", true, 1}, {"70", false, 0}, {"83", true, 1}, {"0E", false, 0}};
    for (const Case& c : cases) {
        RadioSettings settings;
        decodeDtmfBlock(bytes("FFFFF0F10A0A002800" + c.byte9 + "14"), settings);
        EXPECT_EQ(settings.flag(Option::Stun), c.stun) << c.byte9;
        EXPECT_EQ(settings.choice(Option::Stun_Type), c.stunType) << c.byte9;
    }
}

TEST(BandBlock, RangesAreLowerDashUpperFromTheFirstThreeDigits) {
    // The block holds four 4-byte ranges, each the upper limit's digits then the lower's: 47004000
    // gives 470 and 400, so "400-470MHz". Digits after the third are dropped, so 4010 reads as
    // 401.
    const auto ranges = decodeBandBlock(bytes("47004000480040101740136017301350"));
    EXPECT_EQ(ranges[0], "400-470MHz");
    EXPECT_EQ(ranges[1], "401-480MHz");
    EXPECT_EQ(ranges[2], "136-174MHz");
    EXPECT_EQ(ranges[3], "135-173MHz");
    // Erased bytes are copied through as hex digits rather than refused.
    EXPECT_EQ(decodeBandBlock(bytes(std::string(32, 'F')))[0], "FFF-FFFMHz");
}

TEST(PasswordBlock, DigitsOnePerByteAndTheDefaultForAnotherLength) {
    RadioSettings settings;
    settings.setText(Option::Password, "123456");
    // Each digit takes one byte; a password of any length other than six encodes the default block
    // instead.
    EXPECT_EQ(hex(encodePasswordBlock(settings)), "010203040506");
    settings.setText(Option::Password, "12345");
    EXPECT_EQ(hex(encodePasswordBlock(settings)), "050800040107");

    // Only the low nibble of each of the first six bytes is read, so F9 gives 9 just as 07 gives
    // 7.
    decodePasswordBlock(bytes("F9F8070605F4FFFFFFFFFFFFFFFFFFFF"), settings);
    EXPECT_EQ(settings.text(Option::Password), "987654");
}

// The password field takes digits only: what it cannot show reads as no password at all,
// so the field and the document agree, and a write with Change password ticked sends the
// default instead of refusing a value nobody can see.
TEST(PasswordBlock, ABlockOfOtherThanSixDigitsReadsAsNoPassword) {
    for (const char* block :
         {"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "0102030A0506FFFFFFFFFFFFFFFFFFFF",
          "0F0203040506FFFFFFFFFFFFFFFFFFFF"}) {
        RadioSettings settings;
        // An erased block, a byte 0A or a low nibble F each leave the field empty.
        decodePasswordBlock(bytes(block), settings);
        EXPECT_EQ(settings.text(Option::Password), "") << block;
        settings.setFlag(Option::ChangePassword, true);
        EXPECT_EQ(hex(encodePasswordBlock(settings)), "050800040107") << block;
    }
}

TEST(CodeFields, CallIdAndCodeBlocksHoldTwoFieldsEach) {
    RadioSettings settings;
    settings.setText(Option::Call8, "1000");
    settings.setText(Option::Call9, "123456789012345");
    settings.setText(Option::Private, "12345");
    settings.setText(Option::Stun_Code, "");
    settings.setText(Option::BOT, "*0#");
    settings.setText(Option::EOT, "ABCD");

    // Each 16-byte block holds two 8-byte fields of up to 15 code nibbles, padded with F and
    // ending in a length nibble. Digit 0 is written as A, * as B and # as C, while A to D become
    // D, E, F and 0; so "1000" gives 1AAA with length 4. Call block 4 holds Call8 and Call9.
    EXPECT_EQ(hex(encodeCallBlock(4, settings)), "1AAAFFFFFFFFFFF4123456789A12345F");
    EXPECT_EQ(hex(encodeIdBlock(settings)), "12345FFFFFFFFFF5FFFFFFFFFFFFFFF0");
    EXPECT_EQ(hex(encodeCodeBlock(settings)), "BACFFFFFFFFFFFF3DEF0FFFFFFFFFFF4");

    RadioSettings decoded;
    decodeCallBlock(4, encodeCallBlock(4, settings), decoded);
    decodeIdBlock(encodeIdBlock(settings), decoded);
    decodeCodeBlock(encodeCodeBlock(settings), decoded);
    EXPECT_EQ(testing::differences(decoded, settings), "");
}

TEST(CodeFields, AnErasedFieldReadsAsFifteenC) {
    RadioSettings settings;
    // An all-F field reads as length 15 of nibble F, which decodes as C, hence fifteen Cs in Call0
    // and Call1 of block 0.
    decodeCallBlock(0, bytes(std::string(32, 'F')), settings);
    EXPECT_EQ(settings.text(Option::Call0), std::string(15, 'C'));
    EXPECT_EQ(settings.text(Option::Call1), std::string(15, 'C'));
}

}  // namespace
}  // namespace hm3300::link
