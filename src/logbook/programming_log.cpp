/*
 * Appends records to the programming log's CSV file and reads them back. append makes the folder
 * and opens the file without blocking. It refuses anything but a regular file and takes an
 * advisory flock with bounded retries. It then builds the whole text before one writeAll: a header
 * for an empty file, a line break after a cut-off last line, and the record in the file's own
 * columns. A failed write truncates the file back to its earlier size. read loads the whole file,
 * takes its first parsed line as the header, maps each later line through logRecordOf by that
 * header and counts the lines that do not parse.
 */
#include "logbook/programming_log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "csv/csv_records.h"
#include "file/file_io.h"
#include "model/quoted_text.h"
#include "model/text_ids.h"
#include "places/local_path.h"
#include "places/user_folders.h"

namespace hm3300::logbook {

namespace {

namespace TextId = model::TextId;
using model::Message;

// Joined to the data folder by defaultPath, and named alone in a warning when there is no path.
constexpr auto kFileName = "programming-log.csv";
// Another program holds the lock only while it appends one record; past this, the record
// goes in without the lock rather than waiting on.
constexpr int kLockAttempts = 100;
// 100 tries 20 ms apart: about two seconds before the record is appended without the lock.
constexpr useconds_t kLockRetryMicroseconds = 20'000;
// Years of radios at a dealer's bench stay far below this.
constexpr std::size_t kMaxLogSize = 64 * 1024 * 1024;
// Only this much of the file's start is read to find the header line; a header line with no
// newline within it is taken as this version's.
constexpr std::size_t kMaxHeaderSize = 4096;

// Owns one file descriptor and closes it when destroyed, unless release already closed it and left
// -1; copying is deleted so no descriptor is closed twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closes now: a failing close may be the first word of a full disk.
    int release() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

// Tries a non-blocking exclusive flock up to kLockAttempts times. It returns on success and also
// on any error other than EWOULDBLOCK; after the last attempt the caller goes on unlocked. The
// lock ends when the descriptor is closed.
void lock(int fd) {
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
            return;
        }
        ::usleep(kLockRetryMicroseconds);
    }
}

// The columns of the file's header line, when it is not this version's.
std::optional<std::vector<std::string>> otherHeader(int fd) {
    // pread at offset 0 leaves the O_APPEND file position alone; a failed or empty read leaves an
    // empty string, which has no newline.
    std::string start(kMaxHeaderSize, '\0');
    const ssize_t count = ::pread(fd, start.data(), start.size(), 0);
    start.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    std::vector<csv::CsvRecord> records;
    const std::size_t end = start.find('\n');
    // Nothing when there is no full first line, when it equals this version's header byte for
    // byte, when the parser reports failure (a truthy result) or when the line holds other than
    // one record; only then are the parsed names returned.
    if (end == std::string::npos || start.compare(0, end + 1, logHeaderLine()) == 0 ||
        csv::parseCsvRecords(std::string_view(start).substr(0, end + 1), records) ||
        records.size() != 1) {
        return std::nullopt;
    }
    return std::move(records.front().fields);
}

// True when the file's last byte is not a newline. A size of 0, or -1 from a failed lseek, gives
// false, and so does a failed pread, since last starts as '\n'. Example: a file ending in
// "...,22.4" with no CR LF gives true.
bool endsInsideLine(int fd, off_t size) {
    char last = '\n';
    return size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n';
}

// Writes all of `text`, or fails with errno set.
bool writeAll(int fd, std::string_view text) {
    // write may take only part of the text; the loop drops what was written and goes on, and an
    // interrupted call is simply repeated.
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write of zero bytes makes no progress; it is reported as ENOSPC so the caller's
            // errno-based message has a cause.
            if (written == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

// Empty when the user's data folder is unknown; append then warns with NoDataFolder and read
// returns empty contents.
QString ProgrammingLog::defaultPath() {
    const QString folder = places::userFolder(places::UserFolder::Data);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(kFileName);
}

QString ProgrammingLog::makeFolder(Message& error) const {
    if (path_.isEmpty()) {
        error = Message(TextId::NoDataFolder);
        return {};
    }
    // The path's directory part; mkpath also succeeds when the folder already exists.
    const QString folder = QFileInfo(path_).path();
    if (!QDir().mkpath(folder)) {
        error = {TextId::FolderNotMade, {model::quotedText(folder.toStdString())}};
        return {};
    }
    return folder;
}

Message ProgrammingLog::append(const LogRecord& record) const {
    // Every warning names the file, or only the file name when there is no path, with the cause
    // nested inside.
    const auto notWritten = [this](Message reason) {
        const std::string name = path_.isEmpty() ? kFileName : path_.toStdString();
        return Message(TextId::LogNotWritten, {model::quotedText(name), std::move(reason)});
    };
    if (Message error; makeFolder(error).isEmpty()) {
        return notWritten(std::move(error));
    }
    // Not blocking: a FIFO in the log's place must not stall the run.
    Descriptor fd(::open(places::localPath(path_).c_str(),
                         O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        return notWritten(file::systemError(errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return notWritten(file::systemError(errno));
    }
    // Only a regular file is appended to, so a directory, device or FIFO in the log's place is
    // reported by its kind and left untouched.
    if (!S_ISREG(info.st_mode)) {
        return notWritten({TextId::NotARegularFileKept, {file::kindOf(info.st_mode)}});
    }
    lock(fd.get());
    // The size is taken after the lock, so it counts records another program appended while this
    // one waited. It decides the header, the line break and the truncation point. With O_APPEND
    // the write lands at the end whatever this offset is.
    const off_t size = ::lseek(fd.get(), 0, SEEK_END);
    std::string text = size == 0 ? logHeaderLine() : std::string();
    // A record cut short by an earlier program stays on its own line.
    if (endsInsideLine(fd.get(), size)) {
        text += "\r\n";
    }
    // The columns of a header another version wrote; the record is laid out under them so the file
    // stays one table. A failed lseek (size -1) skips both the header and this check.
    const auto header = size > 0 ? otherHeader(fd.get()) : std::nullopt;
    text += header ? logRecordLine(record, *header) : logRecordLine(record);
    if (!writeAll(fd.get(), text)) {
        // errno is saved before ftruncate can change it. Truncating to the earlier size removes
        // whatever part of this append reached the file, the header of a new file included.
        const int error = errno;
        // Should even that fail, the next record still starts on a line of its own.
        static_cast<void>(size >= 0 && ::ftruncate(fd.get(), size) == 0);
        return notWritten(file::systemError(error));
    }
    // Closing can report a late write failure; the flock is released with the close.
    if (fd.release() != 0) {
        return notWritten(file::systemError(errno));
    }
    return {};
}

LogContents ProgrammingLog::read() const {
    LogContents contents;
    // A missing file, or no path at all, gives empty contents with no error.
    if (path_.isEmpty() || !QFileInfo::exists(path_)) {
        return contents;
    }
    std::string text;
    // kMaxLogSize is passed as the read limit, and any error becomes LogNotRead naming the file.
    if (auto error = file::readWholeFile(places::localPath(path_), kMaxLogSize, text)) {
        contents.error = {TextId::LogNotRead,
                          {model::quotedText(path_.toStdString()), std::move(*error)}};
        return contents;
    }
    std::vector<std::string> header;
    std::size_t start = 0;
    // Splits at each '\n', keeping it in the line, and still takes a last line without one.
    // Example: "h\r\nA\r\nB" gives the lines h, A and B.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line(text.data() + start, end - start);
        start = end;
        std::vector<csv::CsvRecord> records;
        // A line the parser rejects, or one holding more than one record, is counted and skipped;
        // a line with no record is passed over uncounted.
        if (csv::parseCsvRecords(line, records) || records.size() > 1) {
            ++contents.skippedLines;
        } else if (records.empty()) {
            continue;
        } else if (header.empty()) {
            header = std::move(records.front().fields);
        } else {
            contents.newestFirst.push_back(logRecordOf(header, records.front().fields));
        }
    }
    // Records were gathered in file order, oldest first; reversing gives B then A in the example
    // above.
    std::reverse(contents.newestFirst.begin(), contents.newestFirst.end());
    return contents;
}

}  // namespace hm3300::logbook
