/*
 * Converts LogRecord values to and from CSV lines through a single table, kColumns, that maps each
 * column name to a string member. A new file gets the table's order. A file that already has a
 * header is written in that header's order. Reading matches fields to members by header name, so
 * column order does not matter and unknown columns are ignored. Also formats times with their UTC
 * offset and durations rounded to tenths of a second.
 */
#include "logbook/log_record.h"

#include <array>
#include <cstdlib>

#include "csv/csv_records.h"

namespace hm3300::logbook {

namespace {

// The columns of the file, in their order, with the field each one holds.
struct Column {
    std::string_view name;
    // A member pointer lets the same loop read a field or assign it.
    std::string LogRecord::*field;
};

// This order is the header and field order used for a new file.
constexpr std::array<Column, 11> kColumns{{
    {"time", &LogRecord::time},
    {"version", &LogRecord::version},
    {"port", &LogRecord::port},
    {"operation", &LogRecord::operation},
    {"file", &LogRecord::codeplugFile},
    {"sha256", &LogRecord::imageSha256},
    {"own_id", &LogRecord::ownId},
    {"result", &LogRecord::result},
    {"reason", &LogRecord::reason},
    {"duration_s", &LogRecord::duration},
    {"trace", &LogRecord::tracePath},
}};

// A record is one line of the file, so that a damaged line spoils no other.
std::string onOneLine(std::string text) {
    std::string line;
    for (const char c : text) {
        // Each newline becomes "; " and every carriage return is dropped, so "a\r\nb" becomes "a;
        // b".
        if (c == '\n') {
            line += "; ";
        } else if (c != '\r') {
            line += c;
        }
    }
    return line;
}

}  // namespace

std::string logTime(const QDateTime& time) {
    // The offset is in seconds. For example, -19800 gives 330 minutes, written as "-05:30".
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString() +
           QStringLiteral("%1%2:%3")
               .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'))
               .toStdString();
}

std::string logDuration(qint64 milliseconds) {
    // Rounds to the nearest tenth: 1234 ms gives 12 tenths, "1.2"; 1250 ms gives 13 tenths, "1.3".
    const qint64 tenths = (milliseconds + 50) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string logHeaderLine() {
    std::vector<std::string> names;
    for (const Column& column : kColumns) {
        names.emplace_back(column.name);
    }
    return csv::csvRecordLine(names);
}

std::string logRecordLine(const LogRecord& record) {
    std::vector<std::string> fields;
    for (const Column& column : kColumns) {
        fields.push_back(onOneLine(record.*column.field));
    }
    return csv::csvRecordLine(fields);
}

std::string logRecordLine(const LogRecord& record, std::span<const std::string> header) {
    // A header column that is not in the table stays an empty field, which keeps the existing
    // file's column count.
    std::vector<std::string> fields(header.size());
    for (std::size_t i = 0; i < header.size(); ++i) {
        for (const Column& column : kColumns) {
            if (header[i] == column.name) {
                fields[i] = onOneLine(record.*column.field);
            }
        }
    }
    return csv::csvRecordLine(fields);
}

LogRecord logRecordOf(std::span<const std::string> header, std::span<const std::string> fields) {
    LogRecord record;
    // Only as many fields as both spans hold are read, and members without a field stay empty. If
    // a name appears twice in the header, the later field wins.
    for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) {
        for (const Column& column : kColumns) {
            if (header[i] == column.name) {
                record.*column.field = fields[i];
            }
        }
    }
    return record;
}

}  // namespace hm3300::logbook
