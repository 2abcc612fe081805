#pragma once
// One record of the programming log and its line in the log's CSV file. The file keeps words,
// not the interface's language: the operations "read", "write", "verify" and "compare", the
// results "done", "verified", "differs" and "failed", reasons in English. A record read back
// keeps words it does not know as they stand.

#include <QDateTime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hm3300::logbook {

namespace Operation {
inline constexpr std::string_view Read = "read";
inline constexpr std::string_view Write = "write";
inline constexpr std::string_view Verify = "verify";
inline constexpr std::string_view Compare = "compare";
}  // namespace Operation

namespace Result {
inline constexpr std::string_view Done = "done";
inline constexpr std::string_view Verified = "verified";
inline constexpr std::string_view Differs = "differs";
inline constexpr std::string_view Failed = "failed";
}  // namespace Result

struct LogRecord {
    std::string time;  // ISO 8601, local time with its offset: 2024-05-01T14:30:12+08:00
    std::string version;
    std::string port;
    std::string operation;
    std::string codeplugFile;
    std::string imageSha256;  // lowercase hexadecimal; empty when the run had no whole image
    std::string ownId;
    std::string result;
    std::string reason;    // why it failed or differs, on one line
    std::string duration;  // seconds, one decimal: "22.4"
    std::string tracePath;

    bool operator==(const LogRecord&) const = default;
};

// `time` in the log's form.
std::string logTime(const QDateTime& time);
// Milliseconds in the log's form.
std::string logDuration(qint64 milliseconds);

// The header line of the file, and a record's line; both end in CR LF.
std::string logHeaderLine();
std::string logRecordLine(const LogRecord& record);
// The line of `record` under the columns `header` names, for a file another version began:
// a column it does not know stays empty, and one the header lacks is left out.
std::string logRecordLine(const LogRecord& record, std::span<const std::string> header);

// The record of `fields`, taken by the names of `header`; a column the header lacks stays
// empty and one the record does not know is passed over.
LogRecord logRecordOf(std::span<const std::string> header, std::span<const std::string> fields);

}  // namespace hm3300::logbook
