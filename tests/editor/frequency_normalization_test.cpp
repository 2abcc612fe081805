/*
 * Checks the editor's frequency path: parseFrequency reads typed text, normalizedFrequency puts it
 * on the raster inside a band range for a step, and normalizeFrequency does the same to a channel
 * cell of a codeplug, against the band list that the Band option selects. The pure cases go
 * through the local normalize helper. The codeplug cases check the stored cell text, the band
 * moves reported, and the errors that leave the cell as typed.
 */
#include "editor/frequency_normalization.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "support/channel_texts.h"

namespace hm3300::editor {
namespace {

using test::ChannelField;

// Parses the text, normalizes it against `band` and the step at `stepIndex`, and formats the
// result; a failed parse is flagged, then normalized from a default TypedFrequency so the case
// still yields text. `band` must be a range parseBandRange accepts, since the result is
// dereferenced.
std::string normalize(const char* typed, int stepIndex, const char* band = "400-470MHz") {
    const auto frequency = parseFrequency(typed);
    EXPECT_TRUE(frequency) << typed;
    return model::frequencyText(normalizedFrequency(frequency.value_or(TypedFrequency{}),
                                                    *model::parseBandRange(band),
                                                    channelStep(stepIndex)));
}

TEST(FrequencyNormalization, PutsTypedFrequenciesOnTheRasterInsideTheBand) {
    struct Case {
        const char* typed;
        int step;
        const char* stored;
    };
    // Inside the band, the cases round up to the nearer of the next 5 kHz and next 6.25 kHz
    // points, whatever the step. Below the band, the value becomes the lower edge; above it, the
    // upper edge minus one step, e.g. 480 at step 4 gives 470 - 0.025 = 469.97500 and at step 3
    // gives 470 - 0.0125 = 469.98750.
    const Case cases[] = {
        {"435", 4, "435.00000"},
        {"435.", 4, "435.00000"},
        {"435.1234", 4, "435.12500"},
        {"435.0062", 4, "435.00625"},
        // The next 5 kHz point comes before the next 6.25 kHz point, and the other way.
        {"435.0001", 4, "435.00500"},
        {"435.0051", 4, "435.00625"},
        // Digits below 100 Hz are cut before rounding up.
        {"435.00009", 4, "435.00000"},
        {"390", 4, "400.00000"},
        {"399.9", 4, "400.00000"},
        {"470", 4, "470.00000"},
        {"480", 4, "469.97500"},
        {"4351", 4, "469.97500"},
        {"0435", 4, "435.00000"},
        {"99999999999999999999", 4, "469.97500"},
        {"470.001", 4, "469.97500"},
        {"470.001", 0, "469.99500"},
        {"480", 1, "469.99375"},
        {"480", 3, "469.98750"},
        // Above the limit by less than the editor's 100 Hz is still above it.
        {"470.00001", 4, "469.97500"},
        // An index the step list does not hold counts as the default, 25 kHz.
        {"480", 9, "469.97500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(normalize(c.typed, c.step), c.stored) << c.typed << " at step " << c.step;
    }
}

// From 550 MHz up nothing is rounded, but 549.9999 still rounds up to its next 5 kHz point, which
// is exactly 550.00000.
TEST(FrequencyNormalization, RoundsNothingFrom550MHzOn) {
    EXPECT_EQ(normalize("555.1234", 4, "500-600MHz"), "555.12340");
    EXPECT_EQ(normalize("550.0001", 4, "500-600MHz"), "550.00010");
    EXPECT_EQ(normalize("549.9999", 4, "500-600MHz"), "550.00000");
}

// A leading point, a space, a sign, letters and an exponent are all refused, while a trailing
// point as in "435." is accepted by the first test.
TEST(FrequencyNormalization, ReadsOnlyDigitsWithOnePoint) {
    for (const char* text : {"", ".5", "4a5", "435.1.2", " 435", "-435", "435e1"}) {
        EXPECT_FALSE(parseFrequency(text)) << text;
    }
}

// Band choice 0 selects the 136-174MHz list, so 435 lies above it and becomes 174 - 0.025 =
// 173.97500; switching to choice 1 then moves that stored value up to the lower edge of
// 400-470MHz.
TEST(FrequencyNormalization, NormalizesTheCellAgainstTheActiveBand) {
    model::Codeplug codeplug = test::editingCodeplug();
    model::Channel& channel = codeplug.channels.row(3);
    setFieldFromText(channel, ChannelField::RxFreq, "435");
    codeplug.settings.setChoice(model::Option::Band, 0);
    EXPECT_FALSE(normalizeFrequency(codeplug, 3, ChannelField::RxFreq).error);
    EXPECT_EQ(fieldTextOf(channel, ChannelField::RxFreq), "173.97500");

    codeplug.settings.setChoice(model::Option::Band, 1);
    EXPECT_FALSE(normalizeFrequency(codeplug, 3, ChannelField::RxFreq).error);
    EXPECT_EQ(fieldTextOf(channel, ChannelField::RxFreq), "400.00000");
}

// Nothing is refused, but a frequency the band cannot hold is named with where it went.
TEST(FrequencyNormalization, NamesAFrequencyMovedIntoTheBand) {
    // A move is reported only for a typed value outside the range; the edges themselves, and a
    // value merely rounded inside, report none. Each case starts from a fresh codeplug so one cell
    // does not feed the next.
    const model::BandRange band = *model::parseBandRange("400-470MHz");
    const std::pair<const char*, std::vector<BandMove>> cases[] = {
        {"145.5", {{"145.5", band, "400.00000"}}},
        {"480", {{"480", band, "469.97500"}}},
        {"470.001", {{"470.001", band, "469.97500"}}},
        {"400", {}},
        {"470", {}},
        {"435.1234", {}},
    };
    for (const auto& [typed, moves] : cases) {
        model::Codeplug codeplug = test::editingCodeplug();
        setFieldFromText(codeplug.channels.row(2), ChannelField::TxFreq, typed);
        const EditOutcome outcome = normalizeFrequency(codeplug, 2, ChannelField::TxFreq);
        EXPECT_FALSE(outcome.error) << typed;
        EXPECT_EQ(outcome.moves, moves) << typed;
    }
}

// The band entry is text parseBandRange does not accept, and the error carries that entry; with
// selected at -1 no entry is chosen and the error text is empty. Neither error changes the cell,
// and an unreadable frequency is named with its typed text.
TEST(FrequencyNormalization, AnUnreadableBandOrFrequencyLeavesTheCellAsTyped) {
    model::Codeplug codeplug = test::editingCodeplug();
    setFieldFromText(codeplug.channels.row(1), ChannelField::RxFreq, "435.1");
    codeplug.bands[model::BandListId::BAND_Rx] = {{"4OO-470MHz"}, 0};
    EXPECT_EQ(normalizeFrequency(codeplug, 1, ChannelField::RxFreq).error,
              (EditError{EditError::Kind::UnreadableBand, "4OO-470MHz"}));
    codeplug.bands[model::BandListId::BAND_Rx].selected = -1;
    EXPECT_EQ(normalizeFrequency(codeplug, 1, ChannelField::RxFreq).error,
              (EditError{EditError::Kind::UnreadableBand, ""}));
    EXPECT_EQ(fieldTextOf(codeplug.channels.row(1), ChannelField::RxFreq), "435.1");

    codeplug = test::editingCodeplug();
    setFieldFromText(codeplug.channels.row(1), ChannelField::RxFreq, "43x");
    EXPECT_EQ(normalizeFrequency(codeplug, 1, ChannelField::RxFreq).error,
              (EditError{EditError::Kind::UnreadableFrequency, "43x"}));
}

}  // namespace
}  // namespace hm3300::editor
