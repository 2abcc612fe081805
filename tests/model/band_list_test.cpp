/*
 * Tests the list of band texts a codeplug keeps, the range read from such a text, the choice of
 * the active receive list, and the reading and range checks of decimal frequency texts.
 * selectOrAddBand selects a text already in the list or appends a new one and selects it.
 * selectedText gives an empty text for an index outside the list. Frequencies are counted in whole
 * units of ten hertz.
 */
#include "model/band_list.h"
#include "model/codeplug.h"

#include <gtest/gtest.h>

namespace hm3300::model {
namespace {

TEST(BandList, SelectOrAddAppendsOnlyUnknownTexts) {
    BandList list;
    // On an empty list the text is appended and selected at index 0.
    selectOrAddBand(list, "400-470MHz");
    EXPECT_EQ(list.entries, std::vector<std::string>{"400-470MHz"});
    EXPECT_EQ(list.selected, 0);

    list.entries = {"136-174MHz", "400-470MHz", "400-480MHz"};
    list.selected = 0;
    // A known text is only selected: the list keeps its three entries and the index moves to 1.
    selectOrAddBand(list, "400-470MHz");
    EXPECT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(list.selectedText(), "400-470MHz");

    // An unknown text goes to the end, so the index becomes 3.
    selectOrAddBand(list, "350-390MHz");
    EXPECT_EQ(list.entries.back(), "350-390MHz");
    EXPECT_EQ(list.selected, 3);
}

TEST(BandList, NothingSelectedGivesEmptyText) {
    BandList list{{"400-470MHz"}, -1};
    EXPECT_EQ(list.selectedText(), "");
    // An index past the end gives an empty text, just as -1 does.
    list.selected = 5;
    EXPECT_EQ(list.selectedText(), "");
}

TEST(BandList, RangeIsReadFromFixedPositions) {
    auto range = parseBandRange("400-470MHz");
    ASSERT_TRUE(range);
    EXPECT_EQ(range->lower, model::megahertz(400));
    EXPECT_EQ(range->upper, model::megahertz(470));
    // Non-digits fail, and so does a two-digit lower bound, because the numbers are read at fixed
    // places: in "40-470MHz" every digit sits one place off.
    EXPECT_FALSE(parseBandRange("FFF-FFFMHz"));
    EXPECT_FALSE(parseBandRange("40-470MHz"));
    EXPECT_FALSE(parseBandRange(""));
}

TEST(Codeplug, BandIndexOneSelectsBandOneReceiveList) {
    Codeplug codeplug;
    selectOrAddBand(codeplug.bands[BandListId::BAND_Rx], "400-470MHz");
    selectOrAddBand(codeplug.bands[BandListId::BAND_Rx1], "136-174MHz");
    EXPECT_EQ(activeReceiveBand(codeplug).selectedText(), "400-470MHz");
    // With the settings as made, the first list is active; setting the Band choice to 0 switches
    // to BAND_Rx1.
    codeplug.settings.setChoice(Option::Band, 0);
    EXPECT_EQ(activeReceiveBand(codeplug).selectedText(), "136-174MHz");
}

}  // namespace
}  // namespace hm3300::model

namespace hm3300::model {
namespace {

TEST(Frequency, DecimalTextsAreTakenInWholeTenHertz) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> units;
    };
    // Digits past the fifth decimal are cut, not rounded: 145.1234567 gives 14512345. Leading
    // zeros and a bare trailing point pass, while a leading point, a sign, an exponent, letters
    // and a second point fail.
    const Case cases[] = {
        {"435.12500", 43512500}, {"435", 43500000},         {"435.", 43500000},
        {"438.00625", 43800625}, {"145.1234567", 14512345}, {"0001.5", 150000},
        {"", std::nullopt},      {".5", std::nullopt},      {"43a", std::nullopt},
        {"-5", std::nullopt},    {"1e3", std::nullopt},     {"435.1.2", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto frequency = frequencyOfText(c.text);
        EXPECT_EQ(frequency.has_value(), c.units.has_value()) << c.text;
        // Failing cases are checked only on whether a value came back.
        if (frequency && c.units) {
            EXPECT_EQ(frequency->units, *c.units) << c.text;
        }
    }
    // No upper limit applies when reading text: 12345678901 MHz still parses.
    EXPECT_GT(*frequencyOfText("12345678901"), megahertz(999));
}

TEST(Frequency, TheUpperLimitCountsForEditingButNotForTheStartChannel) {
    const BandRange band = *parseBandRange("400-470MHz");
    struct Case {
        const char* text;
        bool includes;
        bool includesBelowUpper;
    };
    // includes takes the upper edge 470.00000 and includesBelowUpper does not; both take the lower
    // edge 400.00000.
    const Case cases[] = {
        {"399.99999", false, false}, {"400.00000", true, true},   {"469.99999", true, true},
        {"470.00000", true, false},  {"470.00001", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(band.includes(*frequencyOfText(c.text)), c.includes) << c.text;
        EXPECT_EQ(band.includesBelowUpper(*frequencyOfText(c.text)), c.includesBelowUpper)
            << c.text;
    }
}

}  // namespace
}  // namespace hm3300::model
