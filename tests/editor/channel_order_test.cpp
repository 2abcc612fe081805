#include "editor/channel_order.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "editor/edit_history.h"

namespace hm3300::editor {
namespace {

using test::ChannelField;

// A channel of the test, known by its tag; each has hidden attributes of its own.
struct Row {
    char tag;  // '-' for an empty row
    const char* rxFreq;
    const char* alias;
    const char* rxTone;
    const char* txTone;
};

class ChannelOrderTest : public ::testing::Test {
protected:
    model::Codeplug codeplug = test::editingCodeplug();
    std::vector<std::pair<char, model::Channel>> tagged;

    void fill(std::initializer_list<Row> rows) {
        int number = 1;
        for (const Row& row : rows) {
            model::Channel& channel = codeplug.channels.row(number);
            if (row.tag != '-') {
                channel = test::sampleChannel(row.rxFreq);
                channel.alias = row.alias;
                setFieldFromText(channel, ChannelField::RxTone, row.rxTone);
                setFieldFromText(channel, ChannelField::TxTone, row.txTone);
                channel.dtmf = number % 2 == 0;
                tagged.emplace_back(row.tag, channel);
            }
            ++number;
        }
    }

    // The tags of rows 1 to `count`: the channel each row holds, whole, "-" for an empty
    // row and "?" for a channel that is none of the tagged ones.
    std::string tags(int count) const {
        std::string result;
        for (int number = 1; number <= count; ++number) {
            const model::Channel& channel = codeplug.channels.row(number);
            char tag = channel.exists() ? '?' : '-';
            for (const auto& [name, original] : tagged) {
                tag = original == channel ? name : tag;
            }
            result += tag;
        }
        return result;
    }
};

TEST_F(ChannelOrderTest, SortsByEachKeyWithEmptyRowsLast) {
    struct Case {
        SortKey key;
        const char* expected;
    };
    const Case cases[] = {
        // B and D share a frequency and keep their order; a frequency from a hand-edited
        // file goes last.
        {SortKey::RxFreq, "ABDFEC----"},
        // A channel without a name after the named ones.
        {SortKey::Alias, "BDAEFC----"},
        // By receive tone, then transmit tone: off (in any language), CTCSS, DCS normal,
        // DCS inverted, and a text the tone list does not hold last.
        {SortKey::Tone, "FDBAEC----"},
    };
    for (const Case& c : cases) {
        codeplug.channels.clearAll();
        tagged.clear();
        fill({{'-', "", "", "", ""},
              {'E', "446.00625", "RPT", "D023I", "禁用"},
              {'B', "435.10000", "ALPHA", "67.0", "67.0"},
              {'-', "", "", "", ""},
              {'C', "4x5", "", "bad", "禁用"},
              {'D', "435.10000", "BETA", "禁用", "67.0"},
              {'A', "401.00000", "CHARLY", "D023N", "禁用"},
              {'-', "", "", "", ""},
              {'F', "439.00000", "ZULU", "OFF", "禁用"}});
        EXPECT_TRUE(sortChannels(codeplug.channels, {}, c.key));
        EXPECT_EQ(tags(10), c.expected) << static_cast<int>(c.key);
        EXPECT_FALSE(sortChannels(codeplug.channels, {}, c.key)) << "in order already";
    }
}

TEST_F(ChannelOrderTest, OnlyTheGivenRowsAreOrderedAmongThemselves) {
    fill({{'D', "446.00000", "D", "禁用", "禁用"},
          {'C', "440.00000", "C", "禁用", "禁用"},
          {'-', "", "", "", ""},
          {'B', "420.00000", "B", "禁用", "禁用"},
          {'A', "401.00000", "A", "禁用", "禁用"}});
    // An empty row a radio read left with its voice mode travels as it is.
    codeplug.channels.row(3).voiceMode = model::VoiceMode::Compander;
    const int rows[] = {2, 3, 4};
    ASSERT_TRUE(sortChannels(codeplug.channels, rows, SortKey::RxFreq));
    EXPECT_EQ(tags(5), "DBC-A");
    EXPECT_EQ(codeplug.channels.row(4).voiceMode, model::VoiceMode::Compander);
    // The hidden attributes went with their channel.
    EXPECT_EQ(codeplug.channels.row(2).dtmf, true);
    EXPECT_EQ(codeplug.channels.row(2).busyLock, true);

    const int gaps[] = {1, 4, 5};
    ASSERT_TRUE(closeGaps(codeplug.channels, gaps));
    EXPECT_EQ(tags(5), "DBCA-");
    EXPECT_EQ(codeplug.channels.row(5).voiceMode, model::VoiceMode::Compander);
}

TEST_F(ChannelOrderTest, CloseGapsKeepsTheOrderAndOneUndoRestoresAll) {
    fill({{'-', "", "", "", ""},
          {'C', "446.00000", "C", "禁用", "禁用"},
          {'-', "", "", "", ""},
          {'-', "", "", "", ""},
          {'A', "401.00000", "A", "禁用", "禁用"}});
    codeplug.channels.row(128) = test::sampleChannel("420.00000");
    tagged.emplace_back('Z', codeplug.channels.row(128));
    const model::Codeplug before = codeplug;
    EditHistory history(codeplug);
    ASSERT_TRUE(closeGaps(codeplug.channels, {}));
    EXPECT_EQ(tags(4), "CAZ-");
    EXPECT_FALSE(codeplug.channels.row(128).exists());
    EXPECT_FALSE(closeGaps(codeplug.channels, {}));
    ASSERT_TRUE(history.record(codeplug));

    ASSERT_TRUE(sortChannels(codeplug.channels, {}, SortKey::RxFreq));
    EXPECT_EQ(tags(4), "AZC-");
    ASSERT_TRUE(history.record(codeplug));
    ASSERT_TRUE(history.undo(codeplug));
    EXPECT_EQ(tags(4), "CAZ-");
    ASSERT_TRUE(history.undo(codeplug));
    EXPECT_EQ(codeplug, before);
}

}  // namespace
}  // namespace hm3300::editor
