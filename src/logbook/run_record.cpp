/*
 * Turns a programming run's outcome and the front end's facts about it into one log record.
 * recordOfRun fills the record's fields, mapping the run mode to an operation word and the outcome
 * to a result word. Reasons are written through words::english, so the log keeps English whatever
 * the interface language. imageSha256 gives the record's hash and is also declared for use on its
 * own.
 */
#include "logbook/run_record.h"

#include <QByteArray>
#include <QCryptographicHash>

#include "build_info.h"
#include "model/text_ids.h"
#include "words/message_text.h"

namespace hm3300::logbook {

namespace {

// Read and Write map to their own words; Compare, and any value outside the enum, fall through to
// compare.
std::string_view operationOf(link::RunMode mode) {
    switch (mode) {
        case link::RunMode::Read:
            return Operation::Read;
        case link::RunMode::Write:
            return Operation::Write;
        case link::RunMode::Compare:
            break;
    }
    return Operation::Compare;
}

// A write read back, and a comparison, say whether the radio holds the codeplug.
std::string_view resultOf(link::RunMode mode, const link::RunOutcome& outcome) {
    // Order matters: a NotVerified failure, and a successful run with differences, both give
    // differs before any other failure gives failed. Example: a write whose read-back matched has
    // verified set and gives verified; a plain read gives done; a compare without differences
    // gives verified.
    if (outcome.failure == link::RunFailure::NotVerified ||
        (outcome.ok() && !outcome.differences.empty())) {
        return Result::Differs;
    }
    if (!outcome.ok()) {
        return Result::Failed;
    }
    return outcome.verified || mode == link::RunMode::Compare ? Result::Verified : Result::Done;
}

}  // namespace

LogRecord recordOfRun(link::RunMode mode, const link::RunOutcome& outcome, const RunFacts& facts) {
    LogRecord record;
    record.time = logTime(facts.startedAt);
    record.version = build::kVersion;
    record.port = facts.port;
    record.operation = operationOf(mode);
    record.codeplugFile = facts.codeplugFile;
    // Without an image the hash field stays empty.
    if (outcome.image) {
        record.imageSha256 = imageSha256(*outcome.image);
    }
    record.ownId = facts.ownId;
    record.result = resultOf(mode, outcome);
    // A failure takes its description; a successful run with differences gets a RadioDiffers
    // message carrying the count, so 3 differences give "3".
    if (!outcome.ok()) {
        record.reason = words::english(outcome.description);
    } else if (!outcome.differences.empty()) {
        record.reason = words::english(model::Message(
            model::TextId::RadioDiffers, {std::to_string(outcome.differences.size())}));
    }
    record.duration = logDuration(facts.milliseconds);
    record.tracePath = facts.tracePath;
    return record;
}

std::string imageSha256(const codec::MemoryImage& image) {
    const auto& bytes = image.bytes();
    // The image's bytes are copied into a QByteArray for QCryptographicHash, and toHex gives
    // lowercase digits.
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toStdString();
}

}  // namespace hm3300::logbook
