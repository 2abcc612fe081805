// A write read back against a virtual radio that loses or changes what it is sent, or that
// restarts after the write; the verify command, which only reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "logbook/programming_log.h"
#include "support/environment.h"
#include "support/processes.h"
#include "support/temporary_folder.h"
#include "support/virtual_radio.h"

namespace hm3300::e2e {
namespace {

using testing::CliResult;
using testing::runCli;
using testing::TemporaryFolder;
using testing::VirtualRadio;

const std::string kEndFrame = "64016F0A";
const std::string kSample = std::string(HM3300_SOURCE_DIR) + "/samples/sample.p46";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

long countStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.starts_with(prefix); });
}

TEST(VerifyTest, ACleanWriteIsVerifiedAndWithoutVerifyingNothingFollowsTheEnd) {
    const TemporaryFolder folder;
    const VirtualRadio radio(folder);
    ASSERT_FALSE(radio.port().empty());
    const CliResult verified = runCli({"write", "--port", radio.port(), "--fast", kSample}, folder);
    EXPECT_EQ(verified.status, 0) << verified.err;
    EXPECT_TRUE(contains(verified.err, "verifying 296/296\nwrote and verified ")) << verified.err;
    EXPECT_EQ(countStartingWith(radio.logThrough(kEndFrame), kEndFrame), 2);

    const TemporaryFolder unverifiedFolder;
    const VirtualRadio unverified(unverifiedFolder);
    const CliResult written = runCli(
        {"write", "--port", unverified.port(), "--fast", "--no-verify", kSample}, unverifiedFolder);
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_TRUE(contains(written.err, "writing 148/148\nwrote ")) << written.err;
    const auto log = unverified.logThrough(kEndFrame);
    EXPECT_EQ(countStartingWith(log, kEndFrame), 1);
    EXPECT_TRUE(log.back().starts_with(kEndFrame)) << log.back();
}

// Each block acknowledged and not stored, or stored with a bit changed: the write exits 7
// and names what the radio holds instead.
TEST(VerifyTest, ALostOrChangedBlockExits7NamingWhatDiffers) {
    const struct {
        std::string fault;
        std::string at;
        std::string named;
    } cases[] = {
        {"--lose-write", "0010:1", "CH001: written 435.12500, radio holds no channel\n"},
        {"--flip-write", "0010:1",
         "CH001 receive frequency: written 435.12500, radio holds 425.12500\n"},
        {"--lose-write", "0810:1", "CH001 name: written CALL, radio holds empty\n"},
        {"--flip-write", "0810:1", "CH001 name: written CALL, radio holds DALL\n"},
        {"--lose-write", "0C80:1", "Squelch: written 3, radio holds 15\n"},
        {"--flip-write", "0C83:1", "Squelch: written 3, radio holds 2\n"},
        {"--lose-write", "0D80:1", "Call0: written 1000, radio holds CCCCCCCCCCCCCCC\n"},
        {"--flip-write", "0D80:1", "Call0: written 1000, radio holds 1*00\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault + " " + c.at);
        const TemporaryFolder folder;
        const VirtualRadio radio(folder, {c.fault, c.at});
        ASSERT_FALSE(radio.port().empty());
        const CliResult result =
            runCli({"write", "--port", radio.port(), "--fast", kSample}, folder);
        EXPECT_EQ(result.status, 7) << result.err;
        EXPECT_TRUE(contains(result.out, c.named)) << result.out;
        EXPECT_TRUE(contains(result.err, "does not hold what was written")) << result.err;
    }
}

// The radio restarts once written and answers nothing for two seconds: the verifying read's
// handshake waits for it.
TEST(VerifyTest, ARadioThatRestartsAfterTheWriteIsStillVerified) {
    const TemporaryFolder folder;
    const VirtualRadio radio(folder, {"--restart", "2000"});
    ASSERT_FALSE(radio.port().empty());
    const CliResult result = runCli({"write", "--port", radio.port(), "--fast", kSample}, folder);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(contains(result.err, "wrote and verified")) << result.err;
    const auto log = radio.logThrough(kEndFrame);
    EXPECT_GT(countStartingWith(log, "02054B6F70726140 -> no answer: restarting"), 10);
}

// Of radios written side by side, one that does not hold what was written makes the whole
// write fail with 7, its row says so, and its differences are named after its port.
TEST(VerifyTest, OneOfSeveralRadiosNotHoldingTheWriteFailsTheWrite) {
    const TemporaryFolder folder;
    const TemporaryFolder otherFolder;
    const VirtualRadio good(folder);
    const VirtualRadio bad(otherFolder, {"--flip-write", "0C83:1"});
    ASSERT_FALSE(good.port().empty() || bad.port().empty());
    const CliResult result =
        runCli({"write", "--port", good.port(), "--port", bad.port(), "--fast", kSample}, folder);
    EXPECT_EQ(result.status, 7) << result.err;
    EXPECT_TRUE(contains(result.out, bad.port() + ": Squelch: written 3, radio holds 2\n"))
        << result.out;
    EXPECT_TRUE(contains(result.out, "written and verified")) << result.out;
    EXPECT_TRUE(contains(result.out, "differs: The radio does not hold what was written"))
        << result.out;
}

// verify reads and compares; it sends no write frame and saves no file, not even a backup.
TEST(VerifyTest, VerifySaysSameOrDifferentWithoutWriting) {
    const TemporaryFolder folder;
    // A backup would land here, among the files below.
    const testing::ScopedVariable data("XDG_DATA_HOME", folder.file("data"));
    const VirtualRadio radio(folder);
    ASSERT_FALSE(radio.port().empty());
    ASSERT_EQ(
        runCli({"write", "--port", radio.port(), "--fast", "--no-verify", kSample}, folder).status,
        0);
    const std::string edited = folder.file("edited.p46");
    ASSERT_EQ(runCli({"set", kSample, "5", "rxtone=D023I", "-o", edited}, folder).status, 0);
    const auto writes = countStartingWith(radio.logThrough(kEndFrame), "57");

    const CliResult same = runCli({"verify", "--port", radio.port(), "--fast", kSample}, folder);
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "");
    const CliResult different =
        runCli({"verify", "--port", radio.port(), "--fast", edited}, folder);
    EXPECT_EQ(different.status, 7) << different.err;
    EXPECT_EQ(different.out, "CH005 receive tone: codeplug D023I, radio D023N\n");
    EXPECT_TRUE(contains(different.err, "differs from " + edited + " in 1 place\n"))
        << different.err;

    const auto log = radio.log();
    EXPECT_EQ(countStartingWith(log, kEndFrame), 3);
    EXPECT_EQ(countStartingWith(log, "57"), writes);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.path().extension() == ".p46") {
            files.push_back(entry.path().filename().string());
        }
    }
    EXPECT_EQ(files, std::vector<std::string>{"edited.p46"});

    // The log keeps both as verifications, with what they found.
    const auto records = logbook::ProgrammingLog().read().newestFirst;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].operation, logbook::Operation::Verify);
    EXPECT_EQ(records[0].result, logbook::Result::Differs);
    EXPECT_EQ(records[1].operation, logbook::Operation::Verify);
    EXPECT_EQ(records[1].result, logbook::Result::Verified);
}

}  // namespace
}  // namespace hm3300::e2e
