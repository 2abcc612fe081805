// The own IDs of a row of radios, and the codeplug each radio gets.

#include "fleet/own_id_sequence.h"

#include <gtest/gtest.h>

#include "fleet/radio_identity.h"
#include "words/message_text.h"

namespace hm3300::fleet {
namespace {

// Starts a sequence and checks that the two ways startingAt reports its result agree: a sequence
// is returned exactly when the error message is empty.
std::optional<OwnIdSequence> sequence(std::string_view first) {
    model::Message error;
    auto result = OwnIdSequence::startingAt(first, error);
    EXPECT_EQ(result.has_value(), error.empty()) << first;
    return result;
}

TEST(OwnIdSequenceTest, EachIdKeepsTheDigitsOfTheFirst) {
    struct Case {
        std::string_view first;
        std::uint64_t offset;
        std::optional<std::string> id;
    };
    // at(offset) adds offset to the first ID and keeps its digit count, leading zeros included:
    // "0098" + 2 is "0100". "998" + 2 would need four digits and gives no ID, as does an offset at
    // the top of uint64 added to "1".
    for (const Case& c : std::initializer_list<Case>{
             {"1001", 0, "1001"},
             {"1001", 2, "1003"},
             {"0098", 2, "0100"},
             {"0", 9, "9"},
             {"0", 10, std::nullopt},
             {"998", 1, "999"},
             {"998", 2, std::nullopt},
             {"999999999999999", 0, "999999999999999"},
             {"999999999999999", 1, std::nullopt},
             {"000000000000000", 999999999999999, "999999999999999"},
             {"1", 18446744073709551615u, std::nullopt},
         }) {
        const auto ids = sequence(c.first);
        ASSERT_TRUE(ids);
        EXPECT_EQ(ids->at(c.offset), c.id) << c.first << " + " << c.offset;
    }
}

TEST(OwnIdSequenceTest, OnlyOneToFifteenDecimalDigitsStartASequence) {
    // These are refused: empty text, letters, signs, spaces, a decimal point, non-ASCII digits and
    // sixteen digits; the message quotes the text as given.
    for (const std::string_view first :
         {"", "12A", "-1", "+1", " 1", "1 ", "1.0", "١٢", "1234567890123456"}) {
        model::Message error;
        EXPECT_FALSE(OwnIdSequence::startingAt(first, error)) << first;
        EXPECT_EQ(words::english(error),
                  "the own ID " + std::string(first) + " is not 1 to 15 decimal digits");
    }
}

TEST(OwnIdSequenceTest, TooManyRadiosForTheDigitsAreNamed) {
    const auto ids = sequence("997");
    ASSERT_TRUE(ids);
    // 997, 998 and 999 fit in three digits; a fourth radio would need 1000.
    EXPECT_TRUE(ids->tooManyFor(3).empty());
    EXPECT_EQ(words::english(ids->tooManyFor(4)),
              "4 radios numbered from 997 need more digits than 997 has");
}

TEST(RadioIdentityTest, TheOwnIdAndOnRequestThePttIdCodeBecomeTheRadios) {
    model::Codeplug codeplug;
    const std::string bot = codeplug.settings.text(model::Option::BOT);
    // With the flag false only the own ID changes and BOT keeps its default; with it true the ID
    // is also copied into BOT.
    giveIdentity(codeplug, {"1002", false});
    EXPECT_EQ(ownIdOf(codeplug), "1002");
    EXPECT_EQ(codeplug.settings.text(model::Option::BOT), bot);
    giveIdentity(codeplug, {"1003", true});
    EXPECT_EQ(ownIdOf(codeplug), "1003");
    EXPECT_EQ(codeplug.settings.text(model::Option::BOT), "1003");
}

}  // namespace
}  // namespace hm3300::fleet
