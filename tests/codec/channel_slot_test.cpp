/*
 * Checks the codec that turns a channel into its 32-hex-digit memory slot and back, and the
 * 16-digit name slot that carries its alias. Channels are built through setFieldFromText, the path
 * a file's texts take, so spellings and kept texts reach the encoder as a file would give them.
 * Single nibbles are checked by their index in the encoded text: 28 for power, bandwidth and busy
 * lock, 29 for tail elimination and voice mode, 30 for the four switches, and the last one for the
 * shift. Decoding is checked against fixed slots, and the last test round-trips whole channels.
 */
#include "codec/channel_slot.h"

#include <gtest/gtest.h>

#include "support/channel_texts.h"

namespace hm3300::codec {
namespace {

using model::Bandwidth;
using model::Channel;
using model::ChannelField;
using model::FieldValue;
using model::Power;
using model::VoiceMode;

// RxFreq is set before the defaults are filled; a row with only TxFreq set is no channel (see the
// empty-channel test). The first test's expected slot is therefore the encoding of a new row's
// defaults at 145.12500.
Channel newChannel(const char* rxFreq) {
    Channel channel;
    setFieldFromText(channel, ChannelField::RxFreq, rxFreq);
    channel.fillNewChannelDefaults();
    return channel;
}

TEST(ChannelSlot, NewChannelEncodesAsTheRadioExpects) {
    EXPECT_EQ(encodeChannelSlot(newChannel("145.12500")), "1451250014512500FF00FF00FFFFFF70");
}

TEST(ChannelSlot, ShiftNibbleComparesTheFrequencies) {
    struct Case {
        const char* txFreq;
        char shift;
    };
    // The shift nibble is '1' when TX lies above RX, '2' when below and '0' when they are equal.
    // "145.125" gives '0' against "145.12500" because the frequencies are compared, not their
    // texts.
    for (const Case& c : {Case{"145.72500", '1'}, Case{"144.52500", '2'}, Case{"145.12500", '0'},
                          Case{"145.125", '0'}}) {
        Channel channel = newChannel("145.12500");
        setFieldFromText(channel, ChannelField::TxFreq, c.txFreq);
        EXPECT_EQ(encodeChannelSlot(channel).back(), c.shift) << c.txFreq;
    }
}

// Only high, wide and busy lock off set their bits; anything else, a text kept from a file
// included, counts as the other value.
TEST(ChannelSlot, PowerNibbleIsFWhenAllThreeAreUnset) {
    struct Case {
        const char* power;
        const char* bandwidth;
        const char* busyLock;
        char nibble;
    };
    // Bit 3 is high power, bit 2 wide and bit 0 busy lock off, and bit 1 is set in every case. So
    // low, narrow, on gives 0010 = '2', and high with the other two empty gives 1010 = 'A'.
    // "HIGH", "wide" and "off" are not words of any language and count as the other value. All
    // three empty gives 'F', not the '2' that the one-field rule would give.
    for (const Case& c :
         {Case{"高功率", "宽带", "禁用", 'F'}, Case{"低功率", "窄带", "启用", '2'},
          Case{"", "", "", 'F'}, Case{"", "宽带", "禁用", '7'}, Case{"高功率", "", "", 'A'},
          Case{"High", "Wide", "OFF", 'F'}, Case{"HIGH", "wide", "off", '2'}}) {
        Channel channel = newChannel("145.12500");
        setFieldFromText(channel, ChannelField::Power, c.power);
        setFieldFromText(channel, ChannelField::Bandwidth, c.bandwidth);
        setFieldFromText(channel, ChannelField::BusyLock, c.busyLock);
        EXPECT_EQ(encodePowerNibble(channel), c.nibble) << c.power << c.bandwidth << c.busyLock;
        // The nibble encodePowerNibble gives must be the one placed at index 28 of the whole slot.
        EXPECT_EQ(encodeChannelSlot(channel)[28], c.nibble);
    }
}

TEST(ChannelSlot, VoiceNibbleCombinesTailEliminationAndVoiceMode) {
    struct Case {
        const char* tailElim;
        const char* voiceMode;
        char nibble;
    };
    // Bit 0 is tail elimination on, and the upper two bits are 11 for voice off, 10 for scrambler,
    // 01 for compander and 00 for an unset mode. So tail on with compander is 0111 = '7', and an
    // empty tail text counts as on ('F'). "Comp" names compander but "comp" does not, so "on" with
    // "comp" gives 0010 = '2': tail off and no mode.
    for (const Case& c :
         {Case{"启用", "禁用", 'F'}, Case{"禁用", "禁用", 'E'}, Case{"", "禁用", 'F'},
          Case{"启用", "扰频", 'B'}, Case{"启用", "压扩", '7'}, Case{"禁用", "压扩", '6'},
          Case{"启用", "", '3'}, Case{"禁用", "Comp", '6'}, Case{"on", "comp", '2'}}) {
        Channel channel = newChannel("145.12500");
        setFieldFromText(channel, ChannelField::TailElim, c.tailElim);
        setFieldFromText(channel, ChannelField::VoiceMode, c.voiceMode);
        EXPECT_EQ(encodeChannelSlot(channel)[29], c.nibble) << c.tailElim << c.voiceMode;
    }
}

TEST(ChannelSlot, SwitchNibbleSetsABitForEachOffSwitch) {
    // From bit 3 down, the switch bits are scan add, VOX, DTMF and PTT ID, and each is set when
    // its switch is off. The last step leaves only PTT ID off, so only bit 0 is set.
    constexpr ChannelField kSwitches[] = {ChannelField::ScanAdd, ChannelField::Vox,
                                          ChannelField::Dtmf, ChannelField::PttId};
    Channel channel = newChannel("145.12500");
    for (ChannelField field : kSwitches) {
        channel.flag(field) = false;
    }
    EXPECT_EQ(encodeChannelSlot(channel)[30], 'F');
    for (ChannelField field : kSwitches) {
        channel.flag(field) = true;
    }
    EXPECT_EQ(encodeChannelSlot(channel)[30], '0');
    channel.scanAdd = {};  // anything but off counts as on
    channel.pttId = false;
    EXPECT_EQ(encodeChannelSlot(channel)[30], '1');
}

// The slot is 32 erased 'F' digits. The blank alias fills the name slot with six 0F bytes followed
// by two FF bytes.
TEST(ChannelSlot, EmptyChannelIsErasedMemoryWithABlankName) {
    Channel channel;
    setFieldFromText(channel, ChannelField::TxFreq, "145.12500");  // a leftover makes no channel
    EXPECT_EQ(encodeChannelSlot(channel), std::string(32, 'F'));
    EXPECT_EQ(encodeNameSlot(channel.alias), "0F0F0F0F0F0FFFFF");
}

TEST(ChannelSlot, DecodingSetsEveryAttributeFromTheNibbles) {
    Channel channel;
    // The slot reads as RX frequency (8 digits), TX frequency (8), RX tone (4), TX tone (4), four
    // digits left at F, then the power, voice, switch and shift nibbles.
    decodeChannelSlot(channel, "1451250014572500028202C3FFFF6AB1");
    EXPECT_EQ(fieldTextOf(channel, ChannelField::RxFreq), "145.12500");
    EXPECT_EQ(fieldTextOf(channel, ChannelField::TxFreq), "145.72500");
    EXPECT_EQ(fieldTextOf(channel, ChannelField::RxTone), "67.0");
    EXPECT_EQ(fieldTextOf(channel, ChannelField::RxCode), "2");
    EXPECT_EQ(fieldTextOf(channel, ChannelField::TxTone), "D023N");
    EXPECT_EQ(fieldTextOf(channel, ChannelField::TxCode), "53");
    EXPECT_TRUE(channel.power.is(Power::Low));                // 6: bit 3 clear
    EXPECT_TRUE(channel.bandwidth.is(Bandwidth::Wide));       // bit 2 set
    EXPECT_TRUE(channel.busyLock.is(true));                   // bit 0 clear
    EXPECT_TRUE(channel.tailElim.is(false));                  // A: even
    EXPECT_TRUE(channel.voiceMode.is(VoiceMode::Scrambler));  // 8-11
    EXPECT_TRUE(channel.pttId.is(false));                     // B = 1011
    EXPECT_TRUE(channel.dtmf.is(false));
    EXPECT_TRUE(channel.vox.is(true));
    EXPECT_TRUE(channel.scanAdd.is(false));
    // The alias is not in the channel slot, so decoding leaves it empty.
    EXPECT_EQ(channel.alias, "");
}

// Bit 1 is not read, so '0' and '2' decode alike to low, narrow and busy lock on. 'F' gives the
// other value of each.
TEST(ChannelSlot, PowerNibblesZeroAndTwoReadTheSame) {
    for (char nibble : {'0', '2'}) {
        Channel channel;
        decodePowerNibble(nibble, channel);
        EXPECT_TRUE(channel.power.is(Power::Low));
        EXPECT_TRUE(channel.bandwidth.is(Bandwidth::Narrow));
        EXPECT_TRUE(channel.busyLock.is(true));
    }
    Channel channel;
    decodePowerNibble('F', channel);
    EXPECT_TRUE(channel.power.is(Power::High));
    EXPECT_TRUE(channel.bandwidth.is(Bandwidth::Wide));
    EXPECT_TRUE(channel.busyLock.is(false));
}

// An upper bit pair of 00 (nibbles '0' to '3') carries no mode, so the mode the row held before is
// kept. '5' (0101) reads as compander, with tail elimination on from bit 0.
TEST(ChannelSlot, VoiceCodesBelowFourLeaveTheVoiceModeAlone) {
    struct Case {
        char nibble;
        bool tailElim;
        VoiceMode voiceMode;
    };
    for (const Case& c :
         {Case{'3', true, VoiceMode::Compander}, Case{'0', false, VoiceMode::Compander},
          Case{'E', false, VoiceMode::Off}, Case{'5', true, VoiceMode::Compander},
          Case{'8', false, VoiceMode::Scrambler}, Case{'F', true, VoiceMode::Off}}) {
        Channel channel;
        channel.voiceMode = VoiceMode::Compander;  // held before the read
        // The slot of a new channel at 145.12500 with only the voice nibble replaced.
        HexText slot = "1451250014512500FF00FF00FFFFFF70";
        slot[29] = c.nibble;
        decodeChannelSlot(channel, slot);
        EXPECT_TRUE(channel.tailElim.is(c.tailElim)) << c.nibble;
        EXPECT_TRUE(channel.voiceMode.is(c.voiceMode)) << c.nibble;
    }
}

// An RX field starting FF marks the slot as erased. Every field is cleared, the alias included,
// but the voice mode keeps its earlier value, so the result equals a default channel with only
// that mode set.
TEST(ChannelSlot, SlotStartingFFEmptiesAllButTheVoiceMode) {
    Channel channel = newChannel("145.12500");
    channel.alias = "OLD";
    channel.voiceMode = VoiceMode::Scrambler;
    decodeChannelSlot(channel, "FF51250014512500028202C3FFFF6AB1");
    Channel expected;
    expected.voiceMode = VoiceMode::Scrambler;
    EXPECT_EQ(channel, expected);
}

// Missing digits read as erased F. A slot of only the RX field gives that frequency, no TX
// frequency and the default Tone(), and an empty slot leaves no channel.
TEST(ChannelSlot, MalformedSlotsDecodeWithoutFailing) {
    Channel channel;
    decodeChannelSlot(channel, "14512500");  // the rest reads as erased
    EXPECT_EQ(fieldTextOf(channel, ChannelField::RxFreq), "145.12500");
    EXPECT_FALSE(channel.txFreq.isSet());
    EXPECT_TRUE(channel.rxTone.is(model::Tone()));
    decodeChannelSlot(channel, "");
    EXPECT_FALSE(channel.exists());
}

// Up to six characters go into six bytes, padded with 0F blanks and followed by FFFF. Decoding
// drops the blanks at either end but keeps a blank between characters, and an all-FF or all-blank
// name gives "". A longer name keeps its first six characters.
TEST(ChannelSlot, NameSlotCarriesTheAliasAndTwoErasedBytes) {
    EXPECT_EQ(encodeNameSlot("CH-1"), "12170A010F0FFFFF");
    EXPECT_EQ(decodeNameSlot("12170A010F0FFFFF"), "CH-1");
    EXPECT_EQ(decodeNameSlot("0F100F110F0FFFFF"), "A B");
    EXPECT_EQ(decodeNameSlot("FFFFFFFFFFFF0000"), "");
    EXPECT_EQ(decodeNameSlot("0F0F0F0F0F0FFFFF"), "");
    EXPECT_EQ(encodeNameSlot("ABCDEFGH"), "101112131415FFFF");  // refused before a write
}

// One row of the round trip: the tones are tone-list indexes, turned into values by
// Tone::fromIndex, and the bools choose between the two values of each two-valued field.
struct RoundTripCase {
    const char* rxFreq;
    const char* txFreq;
    int rxTone;  // tone list index
    int txTone;
    bool high;
    bool wide;
    bool busyLock;
    bool tailElim;
    VoiceMode voiceMode;
    bool scanAdd, vox, dtmf, pttId;
    const char* alias;
};

// Only the frequencies go through text; every other field is assigned straight from the case, so
// no word spelling takes part.
Channel channelOf(const RoundTripCase& c) {
    Channel channel;
    setFieldFromText(channel, ChannelField::RxFreq, c.rxFreq);
    setFieldFromText(channel, ChannelField::TxFreq, c.txFreq);
    channel.rxTone = *model::Tone::fromIndex(c.rxTone);
    channel.txTone = *model::Tone::fromIndex(c.txTone);
    channel.power = c.high ? Power::High : Power::Low;
    channel.bandwidth = c.wide ? Bandwidth::Wide : Bandwidth::Narrow;
    channel.busyLock = c.busyLock;
    channel.tailElim = c.tailElim;
    channel.voiceMode = c.voiceMode;
    channel.scanAdd = c.scanAdd;
    channel.vox = c.vox;
    channel.dtmf = c.dtmf;
    channel.pttId = c.pttId;
    channel.alias = c.alias;
    return channel;
}

TEST(ChannelSlot, ChannelsRoundTripThroughTheirSlots) {
    using enum VoiceMode;
    // The cases cover every voice mode, both ends of the tone indexes used elsewhere (0 and 265),
    // and aliases with blanks and punctuation. 999.99975 lies off both rasters and still
    // round-trips.
    const RoundTripCase cases[] = {
        {"145.12500", "145.12500", 0, 0, true, true, false, true, Off, true, false, false, false,
         ""},
        {"438.00625", "430.00625", 2, 14, false, false, true, false, Compander, false, true, true,
         true, "CH-1"},
        {"136.00000", "174.99975", 53, 160, true, false, false, false, Scrambler, true, true, false,
         false, "REP *2"},
        {"999.99975", "100.00000", 51, 265, false, true, true, true, Off, false, false, true, true,
         "A_B/C."},
        {"462.56250", "467.56250", 158, 159, true, true, true, true, Compander, true, false, true,
         false, "+-9"},
    };
    for (const RoundTripCase& c : cases) {
        const Channel original = channelOf(c);
        Channel decoded = newChannel("100.00000");  // whatever the row held before
        decodeChannelSlot(decoded, encodeChannelSlot(original));
        // The alias travels in the name slot, not the channel slot, so it is round-tripped on its
        // own before the whole channel is compared.
        decoded.alias = decodeNameSlot(encodeNameSlot(original.alias));
        EXPECT_EQ(decoded, original) << c.rxFreq << " " << c.alias;
    }
}

}  // namespace
}  // namespace hm3300::codec
