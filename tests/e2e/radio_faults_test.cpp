// The command line against a virtual radio that misbehaves as radios were seen to: a stalled
// acknowledgement, bands that do not fit, one device under two names. Whatever
// happens, a write ends with the radio holding what was written or a message that says not.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "support/processes.h"
#include "support/temporary_folder.h"
#include "support/virtual_radio.h"

namespace hm3300::e2e {
namespace {

using testing::CliResult;
using testing::readBytes;
using testing::runCli;
using testing::TemporaryFolder;
using testing::VirtualRadio;

const std::string kHandshakeFrame = "02054B6F70726140";
const std::string kEndFrame = "64016F0A";
const std::string kSample = std::string(HM3300_SOURCE_DIR) + "/samples/sample.p46";

long countStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.starts_with(prefix); });
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The fault: the Ack of channel 50's slot 90 ms late, on a line at 9600 baud, and the
// radio refusing the frame after it. The write fails, naming that frame, and says that the
// radio holds a mix; with the stall alone, everything is written and reads back.
TEST(RadioFaultsTest, AStalledAckEndsWithEverythingWrittenOrAFailureThatSaysSo) {
    {
        const TemporaryFolder folder;
        const VirtualRadio radio(folder,
                                 {"--pace", "--stall", "0320:90", "--refuse-write", "0998:1"});
        ASSERT_FALSE(radio.port().empty());
        const CliResult result =
            runCli({"write", "--port", radio.port(), "--fast", kSample}, folder);
        EXPECT_EQ(result.status, 1) << result.err;
        EXPECT_TRUE(contains(result.err, "alias of channel 50 failed")) << result.err;
        EXPECT_TRUE(contains(result.err, "mix of old and new data")) << result.err;
    }
    const TemporaryFolder folder;
    const VirtualRadio radio(folder, {"--pace", "--stall", "0320:120"});
    ASSERT_FALSE(radio.port().empty());
    const CliResult written = runCli({"write", "--port", radio.port(), "--fast", kSample}, folder);
    ASSERT_EQ(written.status, 0) << written.err;
    const std::string readBack = folder.file("read-back.p46");
    const CliResult read =
        runCli({"read", "--port", radio.port(), "--fast", "-o", readBack}, folder);
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(readBytes(readBack), readBytes(kSample));
}

// A radio that reports only 136-174 MHz is sent no channel of a codeplug for 400-470 MHz.
TEST(RadioFaultsTest, ChannelsOutsideTheRadiosBandsAreNotWritten) {
    const TemporaryFolder folder;
    std::string image(4096, '\xFF');
    const std::string vhfOnly = "\x17\x40\x13\x60\x17\x40\x13\x60\x17\x40\x13\x60\x17\x40\x13\x60";
    image.replace(0x0CC0, vhfOnly.size(), vhfOnly);
    testing::writeBytes(folder.file("radio.img"), image);
    const VirtualRadio radio(folder);
    ASSERT_FALSE(radio.port().empty());
    const CliResult result = runCli({"write", "--port", radio.port(), "--fast", kSample}, folder);
    EXPECT_EQ(result.status, 4) << result.err;
    EXPECT_TRUE(contains(result.err, "cannot be written to this radio: channels 1-")) << result.err;
    EXPECT_TRUE(contains(result.err, "(136-174MHz)")) << result.err;
    const auto log = radio.logThrough(kEndFrame);
    EXPECT_EQ(countStartingWith(log, "57"), 0);
    EXPECT_EQ(countStartingWith(log, kEndFrame), 1);
}

TEST(RadioFaultsTest, AnErasedBandBlockIsAWarningForAWriteAndARead) {
    const TemporaryFolder folder;
    const VirtualRadio radio(folder, {"--erased-band"});
    ASSERT_FALSE(radio.port().empty());
    const CliResult written = runCli({"write", "--port", radio.port(), "--fast", kSample}, folder);
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_TRUE(contains(written.err, "warning: the radio reports no bands")) << written.err;
    const CliResult read =
        runCli({"read", "--port", radio.port(), "--fast", "-o", folder.file("read.p46")}, folder);
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_TRUE(contains(read.err, "warning: the radio reports no bands")) << read.err;
}

// Two links to the radio's terminal: while a write runs through one, a write through the
// other is refused. A relative path without "./" is a path like any other.
TEST(RadioFaultsTest, OneDeviceUnderTwoNamesServesOneRunAtATime) {
    const TemporaryFolder folder;
    const VirtualRadio radio(folder);
    ASSERT_FALSE(radio.port().empty());
    const std::string second = folder.file("second-link");
    std::filesystem::create_symlink(radio.port(), second);

    const pid_t first =
        testing::startProgram("hm3300d-cli", {"write", "--port", radio.port(), kSample},
                              folder.file("first.out"), folder.file("first.err"));
    ASSERT_GT(first, 0);
    radio.logThrough(kHandshakeFrame);
    const CliResult refused = runCli({"write", "--port", second, kSample}, folder);
    EXPECT_EQ(refused.status, 5) << refused.err;
    // The holder is named from the device's lock file.
    EXPECT_TRUE(contains(refused.err, "in use by hm3300d-cli (process " + std::to_string(first)))
        << refused.err;
    ::kill(first, SIGINT);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_EQ(WEXITSTATUS(status), 130) << readBytes(folder.file("first.err"));

    const std::string relative =
        std::filesystem::relative(second, std::filesystem::current_path()).string();
    ASSERT_FALSE(relative.starts_with("./")) << relative;
    const CliResult read =
        runCli({"read", "--port", relative, "--fast", "-o", folder.file("read.p46")}, folder);
    EXPECT_EQ(read.status, 0) << relative << ": " << read.err;
}

}  // namespace
}  // namespace hm3300::e2e
