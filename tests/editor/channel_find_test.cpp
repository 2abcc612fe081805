#include "editor/channel_find.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"

namespace hm3300::editor {
namespace {

using test::ChannelField;

TEST(ChannelFind, FindsByTheStartOfAFrequencyOrAPartOfTheName) {
    model::ChannelTable channels;
    channels.row(3) = test::sampleChannel("435.12500");
    channels.row(3).alias = "RPT-A";
    channels.row(7) = test::sampleChannel("446.00625");
    setFieldFromText(channels.row(7), ChannelField::TxFreq, "435.10000");
    channels.row(7).alias = "PMR1";
    channels.row(9).alias = "GHOST";  // a row without a channel
    struct Case {
        const char* query;
        int after;
        std::optional<int> found;
    };
    const Case cases[] = {
        {"435.1", 0, 3},
        {"435.1", 3, 7},    // the transmit frequency counts too
        {"435.1", 7, 3},    // on from row 1 after row 128
        {"435.125", 3, 3},  // the row it starts after comes last
        {"  446 ", 0, 7},
        {"pmr", 0, 7},
        {"T-a", 0, 3},
        {"35.1", 0, std::nullopt},  // a frequency from its start only
        {"ghost", 0, std::nullopt},
        {"", 0, std::nullopt},
        {"   ", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findChannel(channels, c.query, c.after), c.found)
            << '"' << c.query << "\" after " << c.after;
    }
}

}  // namespace
}  // namespace hm3300::editor
