#pragma once
// The programming log's record of one programming run, as the window and the command line
// make it.

#include <QDateTime>
#include <string>

#include "codec/memory_image.h"
#include "link/programming_run.h"
#include "link/run_outcome.h"
#include "logbook/log_record.h"

namespace hm3300::logbook {

// What the front end knows of a run beside its outcome.
struct RunFacts {
    QDateTime startedAt;
    std::string port;
    std::string codeplugFile;  // the file written to the radio, or the one a read was saved to
    std::string ownId;         // the radio's: the one written, or the one a read found
    qint64 milliseconds = 0;
    std::string tracePath;  // empty: no trace was kept
};

// The record of a run in `mode` that ended with `outcome`.
LogRecord recordOfRun(link::RunMode mode, const link::RunOutcome& outcome, const RunFacts& facts);

// SHA-256 of the whole 4 KiB image, in lowercase hexadecimal.
std::string imageSha256(const codec::MemoryImage& image);

}  // namespace hm3300::logbook
