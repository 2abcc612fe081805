// Many radios with one codeplug from the command line, against virtual radios: side by side
// on cables of their own, one after another on one cable, each with its own ID, and every
// run in the programming log.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <regex>

#include "codec/image_codec.h"
#include "file/codeplug_file.h"
#include "fleet/radio_identity.h"
#include "link/programming_run.h"
#include "logbook/programming_log.h"
#include "logbook/run_record.h"
#include "support/channel_texts.h"
#include "support/environment.h"
#include "support/full_disk.h"
#include "support/processes.h"
#include "support/temporary_folder.h"
#include "support/virtual_radio.h"

namespace hm3300::e2e {
namespace {

using testing::CliResult;
using testing::readBytes;
using testing::runCli;
using testing::ScopedVariable;
using testing::TemporaryFolder;
using testing::VirtualRadio;
namespace fs = std::filesystem;

// Every write here sends this sample, and log records are expected to name this exact path.
const std::string kSample = std::string(HM3300_SOURCE_DIR) + "/samples/sample.p46";
// The end command's frame as the radio logs it, checksum included. logThrough is called with it to
// wait for a run's end.
const std::string kEndFrame = "64016F0A";

// A failure to open is recorded as a test failure, and the codeplug is returned as it stands.
model::Codeplug sample() {
    model::Codeplug codeplug;
    std::vector<file::ReadNotice> notices;
    EXPECT_FALSE(file::openCodeplug(kSample, codeplug, builtinVocabulary(), notices));
    return codeplug;
}

// What a radio's memory holds, once it has had the end command.
model::Codeplug radioHolds(const VirtualRadio& radio, const TemporaryFolder& folder) {
    // Waiting through the end command first means radio.img is read only after the run has
    // finished with the radio.
    radio.logThrough(kEndFrame);
    const std::string bytes = readBytes(folder.file("radio.img"));
    codec::MemoryImage::Array memory{};
    // A size mismatch is recorded. The copy below then takes the shorter length, so a short file
    // leaves the rest of the zero-initialised array as zeros.
    EXPECT_EQ(bytes.size(), memory.size());
    std::copy_n(bytes.begin(), std::min(bytes.size(), memory.size()), memory.begin());
    return codec::decode(codec::MemoryImage(memory), {});
}

// The hash of the image a write of the sample leaves in the radio of `identity`.
std::string writtenHash(const fleet::RadioIdentity& identity) {
    model::Codeplug codeplug = sample();
    fleet::giveIdentity(codeplug, identity);
    const std::string startChannel = link::chooseStartChannel(codeplug);
    return logbook::imageSha256(codec::encode(codeplug, startChannel).image);
}

// Virtual radios, each in a folder of its own.
struct Radios {
    // Delegates with one empty option list per radio.
    explicit Radios(std::size_t count) : Radios(std::vector<std::vector<std::string>>(count)) {}
    // Each folder is held by unique_ptr, so its address stays fixed while the vector grows. An
    // empty port means that virtual radio did not start.
    explicit Radios(const std::vector<std::vector<std::string>>& options) {
        for (const auto& radioOptions : options) {
            folders.push_back(std::make_unique<TemporaryFolder>());
            radios.push_back(std::make_unique<VirtualRadio>(*folders.back(), radioOptions));
            EXPECT_FALSE(radios.back()->port().empty());
        }
    }
    // "--port A --port B ..."
    std::vector<std::string> portOptions() const {
        std::vector<std::string> options;
        for (const auto& radio : radios) {
            options.insert(options.end(), {"--port", radio->port()});
        }
        return options;
    }
    // Index i pairs radios[i] with folders[i].
    model::Codeplug holds(std::size_t radio) const {
        return radioHolds(*radios[radio], *folders[radio]);
    }

    // Members are destroyed in reverse order of declaration, so the radios are torn down before
    // the folders they run in.
    std::vector<std::unique_ptr<TemporaryFolder>> folders;
    std::vector<std::unique_ptr<VirtualRadio>> radios;
};

std::vector<std::string> writeArguments(const Radios& radios, std::vector<std::string> options) {
    std::vector<std::string> arguments{"write"};
    const auto ports = radios.portOptions();
    arguments.insert(arguments.end(), ports.begin(), ports.end());
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(kSample);
    return arguments;
}

// The members depend on their order. The folder comes first, then XDG_DATA_HOME points into it,
// then the log opens the file the command line writes under that data folder.
class FleetTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    ScopedVariable data{"XDG_DATA_HOME", folder.file("data")};
    logbook::ProgrammingLog log{
        QString::fromStdString(folder.file("data/hm3300d/programming-log.csv"))};
};

// Own IDs are numbered by port position from --own-id: 1001, 1002, 1003. With --pttid-follows-id,
// the BOT setting holds the same ID.
TEST_F(FleetTest, ThreeRadiosAtOnceGetConsecutiveOwnIdsAndThreeRecords) {
    const Radios radios(3);
    const CliResult result = runCli(
        writeArguments(radios, {"--own-id", "1001", "--pttid-follows-id", "--fast"}), folder);
    ASSERT_EQ(result.status, 0) << result.err;

    std::vector<std::string> ownIds;
    for (std::size_t radio = 0; radio < 3; ++radio) {
        const model::Codeplug held = radios.holds(radio);
        ownIds.push_back(fleet::ownIdOf(held));
        EXPECT_EQ(held.settings.text(model::Option::BOT), ownIds.back());
        // Expects one result row per port: the port, the own ID, the result, and a time with one
        // decimal digit.
        const std::regex row(radios.radios[radio]->port() + " +" + ownIds.back() +
                             " +written and verified +[0-9]+\\.[0-9] s\n");
        EXPECT_TRUE(std::regex_search(result.out, row)) << result.out;
    }
    EXPECT_EQ(ownIds, (std::vector<std::string>{"1001", "1002", "1003"}));
    // The result table starts with its header row.
    EXPECT_TRUE(result.out.starts_with("PORT")) << result.out;

    const logbook::LogContents contents = log.read();
    ASSERT_EQ(contents.newestFirst.size(), 3u);
    for (const logbook::LogRecord& record : contents.newestFirst) {
        EXPECT_EQ(record.operation, "write");
        EXPECT_EQ(record.result, "verified");
        EXPECT_EQ(record.codeplugFile, kSample);
        // The radios finish in any order.
        const auto radio = static_cast<std::size_t>(std::stoi(record.ownId) - 1001);
        ASSERT_LT(radio, 3u) << record.ownId;
        EXPECT_EQ(record.port, radios.radios[radio]->port());
        EXPECT_EQ(record.imageSha256, writtenHash({record.ownId, true}));
    }
}

// The middle radio never answers. Its neighbours are still written, and numbering stays
// positional, so the third radio gets 1003 rather than 1002.
TEST_F(FleetTest, OneSilentRadioOfThreeFailsAloneAndTheWriteExits1) {
    const Radios radios({{}, {"--silent"}, {}});
    const CliResult result = runCli(writeArguments(radios, {"--own-id", "1001", "--fast"}), folder);
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(fleet::ownIdOf(radios.holds(0)), "1001");
    EXPECT_EQ(fleet::ownIdOf(radios.holds(2)), "1003");
    const std::string silent = radios.radios[1]->port();
    EXPECT_TRUE(std::regex_search(
        result.out,
        std::regex(silent + " +1002 +failed: handshake failed: the radio did not answer")))
        << result.out;
    EXPECT_NE(result.err.find("hm3300d-cli: " + silent + ": the write failed: handshake failed"),
              std::string::npos)
        << result.err;

    const logbook::LogContents contents = log.read();
    ASSERT_EQ(contents.newestFirst.size(), 3u);
    // Exactly one of the three records is a failure, and its reason starts with the handshake
    // error.
    const auto failed = std::count_if(contents.newestFirst.begin(), contents.newestFirst.end(),
                                      [](const logbook::LogRecord& record) {
                                          return record.result == "failed" &&
                                                 record.reason.starts_with("handshake failed");
                                      });
    EXPECT_EQ(failed, 1);
}

// Two radios one after the other on one cable: the cable is a link that moves from the first
// radio to the second while the command line waits for Enter.
TEST_F(FleetTest, RepeatWritesOneRadioAfterAnotherThroughStandardInput) {
    const Radios radios(2);
    const std::string cable = folder.file("cable");
    // The symlink stands in for one physical cable, and its target is swapped to move it between
    // radios.
    fs::create_symlink(radios.radios[0]->port(), cable);

    const std::string trace = folder.file("run.trace");
    // Starting at 0998, the second radio gets 0999, which keeps the four-digit width.
    testing::InteractiveCli cli({"write", "--port", cable, "--repeat", "--own-id", "0998", "--fast",
                                 "--trace", trace, kSample},
                                folder);
    ASSERT_TRUE(cli.started());
    // The link is moved only after the first radio has had its end command, so the first write is
    // finished.
    radios.radios[0]->logThrough(kEndFrame);
    fs::remove(cable);
    fs::create_symlink(radios.radios[1]->port(), cable);
    // Enter starts the next write through the relinked cable, and "q" ends the loop.
    cli.type("\n");
    radios.radios[1]->logThrough(kEndFrame);
    cli.type("q\n");
    const CliResult result = cli.finish();

    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(fleet::ownIdOf(radios.holds(0)), "0998");
    EXPECT_EQ(fleet::ownIdOf(radios.holds(1)), "0999");
    EXPECT_TRUE(std::regex_search(
        result.out, std::regex(cable + " +0998 +written .*\n" + cable + " +0999 +written ")))
        << result.out;
    EXPECT_NE(result.err.find("radio 2 (own ID 0999) on " + cable), std::string::npos)
        << result.err;
    const logbook::LogContents contents = log.read();
    ASSERT_EQ(contents.newestFirst.size(), 2u);
    // Each radio keeps its own trace.
    EXPECT_EQ(contents.newestFirst[0].tracePath, trace + ".2");
    EXPECT_EQ(contents.newestFirst[1].tracePath, trace + ".1");
    EXPECT_TRUE(fs::exists(trace + ".1") && fs::exists(trace + ".2"));
}

// Ctrl-C stops every radio after its exchange in progress, each with the end command.
TEST_F(FleetTest, CtrlCStopsEveryRadioWithItsEndCommand) {
    // The paced radios are slow enough that the signal arrives while the writes are still running.
    const Radios radios({{"--pace"}, {"--pace"}, {"--pace"}});
    const CliResult result = testing::runCliSignalled(
        writeArguments(radios, {"--own-id", "1001", "--fast"}), folder, SIGINT, 1500);
    // 130 is 128 plus the signal number of SIGINT.
    EXPECT_EQ(result.status, 130) << result.err;
    for (const auto& radio : radios.radios) {
        const auto log = radio->logThrough(kEndFrame);
        EXPECT_EQ(
            std::count_if(log.begin(), log.end(),
                          [](const std::string& line) { return line.starts_with(kEndFrame); }),
            1);
        // More than ten and fewer than two hundred logged frames shows the write had started and
        // was cut short.
        EXPECT_GT(log.size(), 10u);
        EXPECT_LT(log.size(), 200u) << "stopped in the middle of the write";
        EXPECT_TRUE(
            std::regex_search(result.out, std::regex(radio->port() + " +[0-9]+ +stopped: ")))
            << result.out;
    }
}

// A read into a folder is named for the radio's own ID, and logged with the file it went to.
TEST_F(FleetTest, AReadIntoAFolderIsNamedForTheRadiosOwnId) {
    const Radios radios(1);
    // The write first gives the radio own ID 0042, and the read then picks that ID up for the file
    // name.
    ASSERT_EQ(runCli(writeArguments(radios, {"--own-id", "0042", "--fast"}), folder).status, 0);
    const std::string reads = folder.file("reads/");
    const CliResult read =
        runCli({"read", "--port", radios.radios[0]->port(), "--fast", "-o", reads}, folder);
    ASSERT_EQ(read.status, 0) << read.err;
    ASSERT_TRUE(fs::is_directory(reads));
    // The read must create exactly one file in the folder named by the trailing slash.
    const std::vector<fs::path> files{fs::directory_iterator(reads), fs::directory_iterator()};
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    EXPECT_TRUE(
        std::regex_match(name, std::regex("0042-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\\.p46")))
        << name;
    EXPECT_NE(read.err.find("into " + files[0].string()), std::string::npos) << read.err;

    const logbook::LogContents contents = log.read();
    // Both the write and the read are logged, newest first, so the read is at the front.
    ASSERT_EQ(contents.newestFirst.size(), 2u);
    const logbook::LogRecord& record = contents.newestFirst.front();
    EXPECT_EQ(record.operation, "read");
    EXPECT_EQ(record.ownId, "0042");
    EXPECT_EQ(record.codeplugFile, files[0].string());
    // 64 characters is the length of a SHA-256 hash written in hexadecimal.
    EXPECT_EQ(record.imageSha256.size(), 64u);
}

// The log is no reason to fail a write: a data folder that cannot be made, and a full disk.
TEST(ProgrammingLogOnTheCommandLineTest, AWriteSucceedsWithAWarningWhenTheLogCannotBeWritten) {
    const TemporaryFolder folder;
    const VirtualRadio radio(folder);
    ASSERT_FALSE(radio.port().empty());
    // A regular file named "file" makes "file/data" impossible to create as a folder, so the log
    // cannot be written.
    testing::writeBytes(folder.file("file"), "");
    {
        // The inner scope restores XDG_DATA_HOME before the full-disk half of the test.
        const ScopedVariable data("XDG_DATA_HOME", folder.file("file/data"));
        const CliResult result =
            runCli({"write", "--port", radio.port(), "--fast", kSample}, folder);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.err.find("hm3300d-cli: warning: the programming log \"" +
                                  folder.file("file/data/hm3300d/programming-log.csv") +
                                  "\" could not be written: the folder "),
                  std::string::npos)
            << result.err;
    }
    fs::create_directories(folder.file("full"));
    const testing::FullDisk disk(folder.file("full"));
    // Without a mountable full disk, the second half is skipped. The first half has already run.
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.problem();
    }
    // The log's folder exists before the disk is filled, so the failure comes from lack of space
    // rather than from creating the folder.
    fs::create_directories(folder.file("full/hm3300d"));
    disk.fill();
    const ScopedVariable data("XDG_DATA_HOME", folder.file("full"));
    const CliResult result = runCli({"write", "--port", radio.port(), "--fast", kSample}, folder);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("could not be written: the disk is full"), std::string::npos)
        << result.err;
    // The write's own success line still appears next to the log warning.
    EXPECT_NE(result.err.find("wrote and verified " + kSample), std::string::npos) << result.err;
}

// Each case must exit with status 2 and its message. The named ports are never opened, because the
// options are rejected first.
TEST(FleetOptionsTest, OptionsThatDoNotFitAreUsageErrorsBeforeAnyPortIsTouched) {
    const TemporaryFolder folder;
    for (const auto& [arguments, message] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--port", "/dev/ttyUSB0", "--own-id", "10A1"},
              "--own-id: the own ID 10A1 is not 1 to 15 decimal digits"},
             {{"--port", "/dev/ttyUSB0", "--own-id", "1234567890123456"},
              "is not 1 to 15 decimal digits"},
             {{"--port", "/dev/ttyUSB0", "--port", "/dev/ttyUSB1", "--own-id", "9"},
              "--own-id: 2 radios numbered from 9 need more digits than 9 has"},
             {{"--port", "/dev/ttyUSB0", "--pttid-follows-id"},
              "--pttid-follows-id needs --own-id"},
             {{"--port", "/dev/ttyUSB0", "--port", "/dev/ttyUSB1", "--repeat"},
              "--repeat writes one radio after another on one --port"},
         }) {
        // Each case's arguments go between "write" and the sample path.
        std::vector<std::string> words{"write"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        words.push_back(kSample);
        const CliResult result = runCli(words, folder);
        EXPECT_EQ(result.status, 2) << message;
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace hm3300::e2e
