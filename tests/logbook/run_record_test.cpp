// The log's record of a run: its words, its time with the offset, and the image's hash.

#include "logbook/run_record.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include "model/text_ids.h"
#include "words/message_text.h"

namespace hm3300::logbook {
namespace {

TEST(RunRecordTest, TimesCarryTheirOffsetFromUtc) {
    const QDate day(2024, 5, 1);
    const QTime time(14, 30, 12);
    // The offset comes from the zone in seconds: 8 * 3600 gives +08:00, and -(3 * 3600 + 1800) =
    // -12600 gives -03:30. UTC is written +00:00, not Z.
    EXPECT_EQ(logTime(QDateTime(day, time, QTimeZone(8 * 3600))), "2024-05-01T14:30:12+08:00");
    EXPECT_EQ(logTime(QDateTime(day, time, QTimeZone(-(3 * 3600 + 1800)))),
              "2024-05-01T14:30:12-03:30");
    EXPECT_EQ(logTime(QDateTime(day, time, QTimeZone::utc())), "2024-05-01T14:30:12+00:00");
}

// The argument is milliseconds, rounded to tenths of a second with a half going up: 22449 gives
// 22.4, 22450 gives 22.5, and 40 gives 0.0.
TEST(RunRecordTest, DurationsAreSecondsWithOneDecimal) {
    EXPECT_EQ(logDuration(22449), "22.4");
    EXPECT_EQ(logDuration(22450), "22.5");
    EXPECT_EQ(logDuration(40), "0.0");
}

TEST(RunRecordTest, AWholeReadIsDoneWithTheHashOfItsImage) {
    link::RunOutcome outcome;
    outcome.image = codec::MemoryImage();
    // The time, the ownId "1001" and 7349 milliseconds come back below as the record's time, ownId
    // and duration "7.3"; the other facts are not checked here.
    const RunFacts facts{QDateTime(QDate(2024, 5, 1), QTime(9, 0), QTimeZone::utc()),
                         "/dev/ttyUSB0",
                         "/tmp/read.p46",
                         "1001",
                         7349,
                         ""};
    // A read with no failure gives the result "done" and an empty reason.
    const LogRecord record = recordOfRun(link::RunMode::Read, outcome, facts);
    EXPECT_EQ(record.time, "2024-05-01T09:00:00+00:00");
    EXPECT_EQ(record.operation, "read");
    EXPECT_EQ(record.result, "done");
    EXPECT_EQ(record.reason, "");
    EXPECT_EQ(record.ownId, "1001");
    EXPECT_EQ(record.duration, "7.3");
    // SHA-256 of 4096 bytes 0xFF.
    EXPECT_EQ(record.imageSha256,
              "f47a8ec3e9aff2318d896942282ad4fe37d6391c82914f54a5da8a37de1300c6");
}

TEST(RunRecordTest, AFailedWriteSaysWhyAndStillHashesWhatItMeant) {
    link::RunOutcome outcome;
    outcome.failure = link::RunFailure::LinkFailed;
    outcome.description = {
        model::TextId::StepFailed,
        {model::Message(model::TextId::HandshakeStep), model::Message(model::TextId::RadioSilent),
         model::Message(model::TextId::Nothing)}};
    outcome.image = codec::MemoryImage();
    // Empty facts are enough, since only the operation, result, reason and hash are checked.
    const LogRecord record = recordOfRun(link::RunMode::Write, outcome, {});
    EXPECT_EQ(record.operation, "write");
    EXPECT_EQ(record.result, "failed");
    // The reason is the English text of the outcome's description.
    EXPECT_EQ(record.reason, words::english(outcome.description));
    // The image is hashed even though the run failed; the digest is 64 hex characters long.
    EXPECT_EQ(record.imageSha256.size(), 64u);
    // An outcome without an image gives an empty hash rather than a digest of nothing.
    EXPECT_TRUE(recordOfRun(link::RunMode::Write, link::RunOutcome{}, {}).imageSha256.empty());
}

// A write read back, and a comparison, say whether the radio holds the codeplug.
TEST(RunRecordTest, AVerifiedWriteAndAComparisonSayWhetherTheRadioHoldsTheCodeplug) {
    // One option difference, used once in a failed verification and twice in a comparison.
    const compare::Difference squelch{.kind = compare::Difference::Kind::Option,
                                      .option = model::Option::Squelch,
                                      .left = {.number = 3},
                                      .right = {.number = 2}};
    link::RunOutcome verified;
    verified.verified = true;
    link::RunOutcome notVerified;
    notVerified.failure = link::RunFailure::NotVerified;
    // The count in the reason for a write comes from this argument "1".
    notVerified.description = {model::TextId::NotAsWritten, {"1"}};
    notVerified.differences = {squelch};
    link::RunOutcome same;
    link::RunOutcome different;
    // No description is set here, yet the comparison's reason still counts its two differences.
    different.differences = {squelch, squelch};
    const struct {
        link::RunMode mode;
        const link::RunOutcome& outcome;
        const char* operation;
        const char* result;
        std::string reason;
    } cases[] = {
        {link::RunMode::Write, verified, "write", "verified", ""},
        {link::RunMode::Write, link::RunOutcome{}, "write", "done", ""},
        {link::RunMode::Write, notVerified, "write", "differs",
         "The radio does not hold what was written (differences: 1). Write it again."},
        {link::RunMode::Compare, same, "compare", "verified", ""},
        {link::RunMode::Compare, different, "compare", "differs",
         "The radio differs from this codeplug (differences: 2): a write would change them."},
    };
    // Every case passes empty facts; the values streamed after each check name the case that
    // failed.
    for (const auto& c : cases) {
        const LogRecord record = recordOfRun(c.mode, c.outcome, {});
        EXPECT_EQ(record.operation, c.operation) << c.result;
        EXPECT_EQ(record.result, c.result) << c.operation;
        EXPECT_EQ(record.reason, c.reason) << c.operation << " " << c.result;
    }
}

}  // namespace
}  // namespace hm3300::logbook
