// The programming log's file: appended to, never rewritten, read back newest first, and a
// warning, never a failure, when it cannot be written.

#include "logbook/programming_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "support/environment.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"
#include "words/message_text.h"

namespace hm3300::logbook {
namespace {

using model::Message;
using testing::readBytes;
using testing::TemporaryFolder;
using testing::writeBytes;
namespace fs = std::filesystem;

// The column line a new log file starts with, ending in CRLF like every record.
const std::string kHeader =
    "time,version,port,operation,file,sha256,own_id,result,reason,duration_s,trace\r\n";

// Every field is fixed except ownId and reason, so two records built with the same arguments
// compare equal. An empty reason gives result done, any other gives failed.
LogRecord record(const std::string& ownId, const std::string& reason = {}) {
    LogRecord r;
    r.time = "2024-05-01T14:30:12+08:00";
    r.version = "1.0";
    r.port = "/dev/ttyUSB0";
    r.operation = std::string(Operation::Write);
    r.codeplugFile = "/home/dealer/fleet.p46";
    r.imageSha256 = std::string(64, 'a');
    r.ownId = ownId;
    r.result = std::string(reason.empty() ? Result::Done : Result::Failed);
    r.reason = reason;
    r.duration = "22.4";
    return r;
}

// Members are initialised in declaration order, so `folder` exists before `path` is built inside
// it and `log` is opened on that path.
class ProgrammingLogTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    std::string path = folder.file("data/hm3300d/programming-log.csv");
    ProgrammingLog log{QString::fromStdString(path)};
};

// With XDG_DATA_HOME pointing at the folder's "data", the default path resolves to the same file
// the fixture uses.
TEST_F(ProgrammingLogTest, LivesInTheUsersDataFolder) {
    const testing::ScopedVariable data("XDG_DATA_HOME", folder.file("data"));
    EXPECT_EQ(ProgrammingLog::defaultPath().toStdString(), path);
}

TEST_F(ProgrammingLogTest, RecordsGoUnderOneHeaderAndComeBackNewestFirst) {
    ASSERT_TRUE(log.append(record("1001")).empty());
    const std::string first = readBytes(path);
    ASSERT_TRUE(log.append(record("1002",
                                  "handshake failed: the radio did not answer,\n"
                                  "check the \"cable\""))
                    .empty());

    const std::string text = readBytes(path);
    EXPECT_TRUE(text.starts_with(first)) << "the first record was rewritten";
    EXPECT_EQ(text.substr(0, kHeader.size()), kHeader);
    // The reason's newline is stored as "; ", and the field is quoted with its inner quotes
    // doubled because it holds a comma and quotes. The trace column stays empty.
    EXPECT_EQ(text.substr(first.size()),
              "2024-05-01T14:30:12+08:00,1.0,/dev/ttyUSB0,write,/home/dealer/fleet.p46," +
                  std::string(64, 'a') +
                  ",1002,failed,\"handshake failed: the radio did not answer,; check the "
                  "\"\"cable\"\"\",22.4,\r\n");

    const LogContents contents = log.read();
    EXPECT_TRUE(contents.error.empty());
    EXPECT_EQ(contents.skippedLines, 0);
    ASSERT_EQ(contents.newestFirst.size(), 2u);
    EXPECT_EQ(contents.newestFirst[0].ownId, "1002");
    // Reading undoes the doubled quotes, but the "; " that replaced the newline stays.
    EXPECT_EQ(contents.newestFirst[0].reason,
              "handshake failed: the radio did not answer,; check the \"cable\"");
    EXPECT_EQ(contents.newestFirst[1], record("1001"));
}

// Another version's columns, a damaged line and a record cut short: what can be read is.
TEST_F(ProgrammingLogTest, WhatCanBeReadIsReadAndACutRecordSpoilsNoOther) {
    // A file with other columns, a line opened by a stray quote, and a last record without CRLF.
    fs::create_directories(fs::path(path).parent_path());
    writeBytes(path,
               "time,operator,own_id,result\r\n"
               "2024-05-01T10:00:00+02:00,Ann,1001,recalled\r\n"
               "\"damaged,1002\r\n"
               "2024-05-01T10:01:00+02:00,Bob,10");
    // The append first ends the cut line with CRLF, then fills only the file's own columns:
    // operator, which the record lacks, stays empty.
    ASSERT_TRUE(log.append(record("1003")).empty());
    EXPECT_TRUE(readBytes(path).ends_with(",Bob,10\r\n2024-05-01T14:30:12+08:00,,1003,done\r\n"))
        << "a record goes under the file's own columns";

    const LogContents contents = log.read();
    // Only the damaged line is skipped. The cut line reads as a record with ownId "10", and
    // columns the file lacks, such as port, read as empty.
    EXPECT_EQ(contents.skippedLines, 1);
    ASSERT_EQ(contents.newestFirst.size(), 3u);
    EXPECT_EQ(contents.newestFirst[0].ownId, "1003");
    EXPECT_EQ(contents.newestFirst[1].ownId, "10");
    EXPECT_EQ(contents.newestFirst[2].time, "2024-05-01T10:00:00+02:00");
    EXPECT_EQ(contents.newestFirst[2].result, "recalled");
    EXPECT_EQ(contents.newestFirst[2].port, "");
}

TEST_F(ProgrammingLogTest, NoFileIsAnEmptyLog) {
    const LogContents contents = log.read();
    EXPECT_TRUE(contents.error.empty());
    EXPECT_TRUE(contents.newestFirst.empty());
}

// A plain file named "blocked" stands where a folder must be created, so creating the log's folder
// fails with a warning.
TEST_F(ProgrammingLogTest, ALogThatCannotBeWrittenIsAWarning) {
    // A file where the data folder should be.
    writeBytes(folder.file("blocked"), "");
    const ProgrammingLog blocked(QString::fromStdString(folder.file("blocked/hm3300d/log.csv")));
    EXPECT_EQ(words::english(blocked.append(record("1"))),
              "the programming log \"" + folder.file("blocked/hm3300d/log.csv") +
                  "\" could not be written: the folder \"" + folder.file("blocked/hm3300d") +
                  "\" cannot be created");

    // An empty path falls back to a file name under the user's data folder, and fails when neither
    // variable is set.
    EXPECT_EQ(words::english(ProgrammingLog(QString()).append(record("1"))),
              "the programming log \"programming-log.csv\" could not be written: there is no "
              "data folder: neither XDG_DATA_HOME nor HOME is set");

    // A folder or a FIFO in the log's place is left alone, without waiting for a reader.
    fs::create_directories(path);
    EXPECT_NE(words::english(log.append(record("1"))).find("could not be written: "),
              std::string::npos);
    fs::remove(path);
    // Appending to a FIFO must return a warning at once and not block waiting for a reader.
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(words::english(log.append(record("1"))),
              "the programming log \"" + path +
                  "\" could not be written: it is a FIFO, not a regular file, and is left as it "
                  "is");
}

// FullDisk mounts a small file system at the log's folder; the test is skipped where that cannot
// be done.
TEST_F(ProgrammingLogTest, AFullDiskKeepsTheRecordsBeforeWhole) {
    fs::create_directories(fs::path(path).parent_path());
    const testing::FullDisk disk(fs::path(path).parent_path());
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.problem();
    }
    ASSERT_TRUE(log.append(record("1001")).empty());
    const std::string before = readBytes(path);
    // Fills the mounted file system so the next append runs out of room partway through its
    // record.
    disk.fill();

    // Larger than the room left in the file's last page: part of it goes in, then no more.
    const Message warning = log.append(record("1002", std::string(6000, 'r')));
    EXPECT_EQ(words::english(warning),
              "the programming log \"" + path + "\" could not be written: the disk is full");
    // The partial record is taken back out, so the file holds exactly the bytes it had, and
    // reading it finds one record.
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(log.read().newestFirst.size(), 1u);
}

// Radios programmed side by side finish at the same moment: every record goes in whole.
TEST_F(ProgrammingLogTest, RecordsAppendedAtOnceStayWhole) {
    constexpr int kWriters = 4;
    constexpr int kRecords = 50;
    std::vector<std::thread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        // Each thread opens its own ProgrammingLog on the same path and appends 50 records with
        // distinct ownIds.
        writers.emplace_back([this, writer] {
            const ProgrammingLog own(QString::fromStdString(path));
            for (int i = 0; i < kRecords; ++i) {
                EXPECT_TRUE(own.append(record(std::to_string(writer * 1000 + i))).empty());
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    const LogContents contents = log.read();
    EXPECT_EQ(contents.skippedLines, 0);
    // All 200 records read back and none is skipped, so no two appends interleaved.
    EXPECT_EQ(contents.newestFirst.size(), std::size_t{kWriters * kRecords});
    const std::string text = readBytes(path);
    EXPECT_EQ(text.find("time,version"), 0u);
    // Only one header appears, although none of the writers found a file when it started.
    EXPECT_EQ(text.find("time,version", 1), std::string::npos);
}

}  // namespace
}  // namespace hm3300::logbook
