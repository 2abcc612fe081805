/*
 * Tests the channel page. channelPageView turns a channel into list indexes, texts and switch
 * states. choosePageItem and setPageSwitch write a page choice back into the channel, using the
 * Chinese value words from chineseTexts. A row without a channel shows the new-channel values and
 * takes none of the writes. Texts the lists do not hold are shown as no selection.
 */
#include "editor/channel_page_rules.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "support/channel_texts.h"

namespace hm3300::editor {
namespace {

using test::ChannelField;

class ChannelPageRules : public ::testing::Test {
protected:
    words::ValueWords texts = test::chineseTexts();
    model::Channel channel = test::sampleChannel("435.12500");
};

TEST_F(ChannelPageRules, AnEmptyRowShowsTheNewChannelValuesWithOnlyTheNumberAndReceiveFieldUsable) {
    // The second argument decides only the VOX switch; passing true greys it out even for an
    // existing channel.
    const ChannelPageView view = channelPageView(model::Channel(), false);
    EXPECT_FALSE(view.channel);
    EXPECT_FALSE(view.voxEnabled);
    EXPECT_EQ(view.rxFreq, "");
    EXPECT_EQ(view.txFreq, "");
    EXPECT_EQ(view.rxTone, 0);
    EXPECT_EQ(view.power, 1);
    EXPECT_EQ(view.bandwidth, 1);
    EXPECT_EQ(view.voiceMode, 0);
    // Busy lock, scan add, tail elimination, DTMF, PTT ID, VOX.
    EXPECT_EQ(view.switches, (std::vector<bool>{false, true, true, false, false, false}));
}

TEST_F(ChannelPageRules, AChannelShowsEveryFieldAndVoxOnlyInDualHeadOperation) {
    setFieldFromText(channel, ChannelField::Dtmf, texts.on);
    setFieldFromText(channel, ChannelField::Power, texts.low);
    setFieldFromText(channel, ChannelField::RxTone, "D023I");
    const ChannelPageView view = channelPageView(channel, false);
    EXPECT_TRUE(view.channel);
    EXPECT_TRUE(view.voxEnabled);
    EXPECT_EQ(view.txFreq, "435.12500");
    EXPECT_EQ(view.alias, "RPT");
    // "D023I" sits at index 160 of the tone list. The transmit tone 53 and the voice mode 2 come
    // from sampleChannel.
    EXPECT_EQ(view.rxTone, 160);
    EXPECT_EQ(view.txTone, 53);
    EXPECT_EQ(view.power, 0);
    EXPECT_EQ(view.voiceMode, 2);
    // DTMF is now on and becomes the fourth switch; the first three, busy lock, scan add and tail
    // elimination, are on in the sample channel.
    EXPECT_EQ(view.switches, (std::vector<bool>{true, true, true, true, false, false}));

    EXPECT_FALSE(channelPageView(channel, true).voxEnabled);
    EXPECT_TRUE(channelPageView(channel, true).channel);
}

TEST_F(ChannelPageRules, TextsTheListsDoNotHoldLeaveThemAlone) {
    setFieldFromText(channel, ChannelField::VoiceMode, "whisper");
    setFieldFromText(channel, ChannelField::RxTone, "99.9");
    const ChannelPageView view = channelPageView(channel, false);
    EXPECT_FALSE(view.voiceMode);
    EXPECT_EQ(view.txTone, 53) << "the tone decides, not the code";
    // A receive tone text the list does not hold is shown as -1, while the transmit tone is still
    // found from its own text.
    EXPECT_EQ(view.rxTone, -1);
}

TEST_F(ChannelPageRules, ListsAndBoxesWriteTheirValues) {
    choosePageItem(channel, PageList::RxTone, 53);
    // Choosing a tone writes both the tone text and the matching code, here the index 53.
    EXPECT_EQ(fieldTextOf(channel, ChannelField::RxTone), "D023N");
    EXPECT_EQ(fieldTextOf(channel, ChannelField::RxCode), "53");
    choosePageItem(channel, PageList::Power, 0);
    choosePageItem(channel, PageList::Bandwidth, 0);
    choosePageItem(channel, PageList::VoiceMode, 1);
    EXPECT_EQ(fieldTextOf(channel, ChannelField::Power), texts.low);
    EXPECT_EQ(fieldTextOf(channel, ChannelField::Bandwidth), texts.narrow);
    EXPECT_EQ(fieldTextOf(channel, ChannelField::VoiceMode), texts.compander);
    // Each switch writes the on and off words of the value words, not a bool.
    for (ChannelField field : kPageSwitches) {
        setPageSwitch(channel, field, true);
        EXPECT_EQ(fieldTextOf(channel, field), texts.on);
        setPageSwitch(channel, field, false);
        EXPECT_EQ(fieldTextOf(channel, field), texts.off);
    }
    EXPECT_EQ(pageListSize(PageList::VoiceMode), 3);
    // The transmit tone list holds 266 entries, so a valid tone index runs from 0 to 265.
    EXPECT_EQ(pageListSize(PageList::TxTone), 266);
}

TEST_F(ChannelPageRules, NothingIsWrittenForARowWithoutAChannel) {
    model::Channel empty;
    choosePageItem(empty, PageList::Power, 1);
    for (ChannelField field : kPageSwitches) {
        setPageSwitch(empty, field, true);
    }
    // Neither the list choice nor any switch leaves a trace on a row that holds no channel.
    EXPECT_EQ(empty, model::Channel());

    // Tail elimination and VOX follow the hidden attributes, the others the frequency.
    model::Channel leftover;
    setFieldFromText(leftover, ChannelField::TailElim, texts.off);
    setPageSwitch(leftover, ChannelField::Vox, true);
    setPageSwitch(leftover, ChannelField::ScanAdd, true);
    EXPECT_EQ(fieldTextOf(leftover, ChannelField::Vox), texts.on);
    // Scan add stays empty because the frequency is empty, while VOX is written because a hidden
    // attribute is set.
    EXPECT_EQ(fieldTextOf(leftover, ChannelField::ScanAdd), "");
}

}  // namespace
}  // namespace hm3300::editor
