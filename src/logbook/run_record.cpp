#include "logbook/run_record.h"

#include <QByteArray>
#include <QCryptographicHash>

#include "build_info.h"

namespace hm3300::logbook {

LogRecord recordOfRun(link::RunMode mode, const link::RunOutcome& outcome, const RunFacts& facts) {
    LogRecord record;
    record.time = logTime(facts.startedAt);
    record.version = build::kVersion;
    record.port = facts.port;
    record.operation = mode == link::RunMode::Read ? Operation::Read : Operation::Write;
    record.codeplugFile = facts.codeplugFile;
    if (outcome.image) {
        record.imageSha256 = imageSha256(*outcome.image);
    }
    record.ownId = facts.ownId;
    record.result = outcome.ok() ? Result::Done : Result::Failed;
    if (!outcome.ok()) {
        record.reason = outcome.description.english();
    }
    record.duration = logDuration(facts.milliseconds);
    record.tracePath = facts.tracePath;
    return record;
}

std::string imageSha256(const codec::MemoryImage& image) {
    const auto& bytes = image.bytes();
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toStdString();
}

}  // namespace hm3300::logbook
