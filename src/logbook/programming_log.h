#pragma once
// The programming log, $XDG_DATA_HOME/hm3300d/programming-log.csv: a CSV file with a header
// line, one record a line, that the programs only ever append to. Several programs may append
// at once: each record goes in whole, under a lock, in one write. A record that cannot be
// written (no data folder, a full or read-only disk) is a warning for the caller and never
// fails the run it records; whatever part of it reached the file is taken back, so the
// records before it stay as they were.

#include <QString>
#include <vector>

#include "logbook/log_record.h"
#include "model/message.h"

namespace hm3300::logbook {

struct LogContents {
    std::vector<LogRecord> newestFirst;
    int skippedLines = 0;  // lines that are no record
    model::Message error;  // why the file could not be read; a missing file is no error
};

class ProgrammingLog {
public:
    // The user's log; an empty path when there is no data folder.
    static QString defaultPath();

    explicit ProgrammingLog(QString path = defaultPath()) : path_(std::move(path)) {}
    const QString& path() const { return path_; }
    // The log's folder, created when missing; empty, with `error` set, when it cannot be.
    QString makeFolder(model::Message& error) const;

    // Appends `record`, after the header line when the file is new. Empty when it is in the
    // log; otherwise the warning, and the file is as it was.
    model::Message append(const LogRecord& record) const;

    LogContents read() const;

private:
    QString path_;
};

}  // namespace hm3300::logbook
