/*
 * Tests a channel's defaults and clearing, fields that hold kept text instead of a value, the
 * exact text and the raster check of frequencies, and the table of numbered rows. A channel exists
 * while its receive field holds a value or text. fillNewChannelDefaults sets the other fields from
 * that, clearVisible empties only the visible fields, and clear resets everything.
 */
#include "model/channel.h"
#include "model/channel_table.h"

#include <gtest/gtest.h>

namespace hm3300::model {
namespace {

// Builds a channel with only a receive frequency, given in units of ten hertz.
Channel channelAt(std::int64_t units) {
    Channel channel;
    channel.rxFreq = Frequency{units};
    return channel;
}

TEST(Channel, NewChannelDefaultsFollowTheReceiveFrequency) {
    Channel channel = channelAt(14512500);
    channel.alias = "OLD";
    // The transmit frequency copies the receive one, both tones are empty, and the alias "OLD" is
    // cleared.
    channel.fillNewChannelDefaults();

    EXPECT_EQ(channel.txFreq, FieldValue<Frequency>(Frequency{14512500}));
    EXPECT_TRUE(channel.rxTone.is(Tone()));
    EXPECT_TRUE(channel.txTone.is(Tone()));
    EXPECT_TRUE(channel.power.is(Power::High));
    EXPECT_TRUE(channel.bandwidth.is(Bandwidth::Wide));
    EXPECT_TRUE(channel.scanAdd.is(true));
    EXPECT_TRUE(channel.pttId.is(false));
    EXPECT_EQ(channel.alias, "");
    EXPECT_TRUE(channel.tailElim.is(true));
    EXPECT_TRUE(channel.busyLock.is(false));
    EXPECT_TRUE(channel.voiceMode.is(VoiceMode::Off));
    EXPECT_TRUE(channel.exists());
}

TEST(Channel, ClearingVisibleFieldsKeepsHiddenAttributes) {
    Channel channel = channelAt(14512500);
    channel.fillNewChannelDefaults();
    // The visible fields go, so the channel no longer exists, but the hidden tailElim stays true.
    channel.clearVisible();
    EXPECT_FALSE(channel.exists());
    EXPECT_FALSE(channel.hasField(ChannelField::Power));
    EXPECT_TRUE(channel.tailElim.is(true));

    // clear also drops the hidden fields, which leaves a default channel.
    channel.clear();
    EXPECT_EQ(channel, Channel{});
}

TEST(Channel, AKeptTextMakesAFieldSetWithoutAValue) {
    Channel channel;
    // kept stores text that is not a value: the field counts as set, value() is null, and the text
    // is shown as it was given.
    channel.rxFreq = FieldValue<Frequency>::kept("43");
    EXPECT_TRUE(channel.exists()) << "a channel is there as long as its receive field holds text";
    EXPECT_EQ(channel.rxFreq.value(), nullptr);
    EXPECT_EQ(*channel.rxFreq.keptText(), "43");
    EXPECT_EQ(frequencyFieldText(channel.rxFreq), "43");
    // An empty kept text leaves the field unset.
    EXPECT_FALSE(FieldValue<Frequency>::kept("").isSet());
}

TEST(Channel, TheCodesAreThereWhenTheirTonesHoldValues) {
    Channel channel = channelAt(14512500);
    // A tone with a value brings its code field; a tone that holds kept text brings only the tone
    // field.
    channel.rxTone = *Tone::fromIndex(53);
    channel.txTone = FieldValue<Tone>::kept("67.1");
    EXPECT_TRUE(channel.hasField(ChannelField::RxCode));
    EXPECT_FALSE(channel.hasField(ChannelField::TxCode));
    EXPECT_TRUE(channel.hasField(ChannelField::TxTone));
    // fromIndex rejects 266 and -1.
    EXPECT_FALSE(Tone::fromIndex(266));
    EXPECT_FALSE(Tone::fromIndex(-1));
}

TEST(Frequency, ItsTextHasFiveDecimalsAndAtLeastThreeDigitsBeforeThePoint) {
    EXPECT_EQ(frequencyText(Frequency{43512500}), "435.12500");
    // The integer part is padded to three digits, so 1451250 gives "014.51250", and it grows past
    // three digits for 1234.56789.
    EXPECT_EQ(frequencyText(Frequency{1451250}), "014.51250");
    EXPECT_EQ(frequencyText(Frequency{123456789}), "1234.56789");
    EXPECT_EQ(frequencyOfExactText("435.12500"), Frequency{43512500});
    // Exact text needs five decimals and at least three integer digits, with no space and no
    // comma.
    for (const char* text : {"435.125", "43", "435.125000", " 435.12500", "435,12500", ""}) {
        EXPECT_FALSE(frequencyOfExactText(text)) << text;
    }
}

TEST(Frequency, ASlotHoldsRasterFrequenciesBelowAThousandMegahertz) {
    EXPECT_TRUE(isRasterFrequency(Frequency{43512500}));
    EXPECT_TRUE(isRasterFrequency(Frequency{44600625}));
    // 43512510 is 100 Hz off the raster, and 100000000 is 1000 MHz, which is past the limit.
    EXPECT_FALSE(isRasterFrequency(Frequency{43512510}));
    EXPECT_FALSE(isRasterFrequency(Frequency{100000000}));
}

TEST(ChannelTable, RowsAreNumberedFromOneAndLabelledWithThreeDigits) {
    ChannelTable table;
    table.row(128) = channelAt(43500000);
    EXPECT_TRUE(table.row(128).exists());
    // Rows count from 1; row 1 stays empty while row 128 is set.
    EXPECT_FALSE(table.row(1).exists());
    EXPECT_EQ(ChannelTable::rowLabel(1), "001");
    EXPECT_EQ(ChannelTable::rowLabel(128), "128");
    table.clearAll();
    EXPECT_EQ(table, ChannelTable{});
}

TEST(ChannelTable, SingleHeadTurnsEveryVoxOff) {
    ChannelTable table;
    table.row(3).vox = true;
    table.row(4).vox = FieldValue<bool>::kept("ON ");
    // Only set values are turned off, and the call returns true. Kept text such as "ON " is left
    // as it is, and a second call finds nothing to change.
    EXPECT_TRUE(table.turnVoxOff());
    EXPECT_TRUE(table.row(3).vox.is(false));
    EXPECT_EQ(*table.row(4).vox.keptText(), "ON ");
    EXPECT_FALSE(table.turnVoxOff());
}

}  // namespace
}  // namespace hm3300::model
