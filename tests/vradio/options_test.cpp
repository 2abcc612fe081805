/*
 * Tests parseCommandLine and helpText for the virtual radio. The tests check that each option,
 * given either as a separate value or in `=value` form, lands in its Options or Faults field, and
 * that a line with only --link yields a radio with no faults and default settings. They also check
 * that each malformed line is refused with a reason naming the option, and that the help text
 * lists every option together with its value placeholder.
 */
#include "vradio/options.h"
#include "words/message_text.h"

#include <gtest/gtest.h>

namespace hm3300::vradio {
namespace {

using Action = CommandLine::Action;

// Uses both value forms and repeats --garbage and --stall to show that repeats accumulate. Garbage
// keeps both addresses, and the two stalls for 0x0320 gather into one list of 90 and 300 ms. The
// ADDR part is read as hexadecimal with or without 0x, so "0010:2" becomes address 0x0010 with
// count 2.
TEST(OptionsTest, TakesEveryOption) {
    const auto line = parseCommandLine({"--link",          "/tmp/radio",   "--image=r.img",
                                        "--single-head",   "--verbose",    "--silent",
                                        "--wrong-id",      "--busy-ready", "3",
                                        "--busy-writes=2", "--garbage",    "0x0CC0:1",
                                        "--garbage",       "0010:2",       "--bad-checksum=0C80:4",
                                        "--refuse-write",  "0810:5",       "--erased-band",
                                        "--wrong-address", "0020:1",       "--wrong-length",
                                        "0030:2",          "--late",       "0C80:3",
                                        "--latency",       "25",           "--pace",
                                        "--stall",         "0320:90",      "--stall=0320:300",
                                        "--lose-write",    "0C80:1",       "--flip-write",
                                        "0C83:2",          "--restart",    "3000"});
    // The error is printed on failure, so a refused line shows which option was rejected.
    ASSERT_EQ(line.action, Action::Serve) << line.error;
    const auto& o = line.options;
    EXPECT_EQ(o.link, "/tmp/radio");
    EXPECT_EQ(o.image, "r.img");
    // Flags without a value only set booleans. "--latency 25" becomes 25 ms, and "--restart 3000"
    // becomes 3000 ms.
    EXPECT_TRUE(o.singleHead && o.verbose && o.pace);
    EXPECT_EQ(o.latency, std::chrono::milliseconds(25));
    const auto& f = o.faults;
    EXPECT_TRUE(f.silent && f.wrongId && f.erasedBand);
    EXPECT_EQ(f.busyReady, 3);
    EXPECT_EQ(f.busyWrites, 2);
    EXPECT_EQ(f.garbage, (AddressCounts{{0x0CC0, 1}, {0x0010, 2}}));
    EXPECT_EQ(f.badChecksum, (AddressCounts{{0x0C80, 4}}));
    EXPECT_EQ(f.refuseWrite, (AddressCounts{{0x0810, 5}}));
    EXPECT_EQ(f.wrongAddress, (AddressCounts{{0x0020, 1}}));
    EXPECT_EQ(f.wrongLength, (AddressCounts{{0x0030, 2}}));
    EXPECT_EQ(f.late, (AddressCounts{{0x0C80, 3}}));
    using std::chrono::milliseconds;
    EXPECT_EQ(f.stall, (AddressStalls{{0x0320, {milliseconds(90), milliseconds(300)}}}));
    EXPECT_EQ(f.loseWrite, (AddressCounts{{0x0C80, 1}}));
    EXPECT_EQ(f.flipWrite, (AddressCounts{{0x0C83, 2}}));
    EXPECT_EQ(f.restart, milliseconds(3000));
}

// Only --link is required; everything else takes its default.
TEST(OptionsTest, DefaultsToAWellBehavedRadio) {
    const auto line = parseCommandLine({"--link", "radio"});
    ASSERT_EQ(line.action, Action::Serve);
    // Without --image, the image file name is the program's own default.
    EXPECT_EQ(line.options.image, "hm3300d-vradio.img");
    EXPECT_FALSE(line.options.singleHead || line.options.pace || line.options.faults.silent);
    EXPECT_EQ(line.options.latency.count(), 0);
}

// The cases cover a missing --link, even when other options are given, and a value missing at the
// end of the line. They also cover unknown flags and bare words, a value given to a flag that
// takes none, and a negative count. Further cases use 60001 ms for --latency, --stall and
// --restart, while 25, 300 and 3000 are accepted above. The last cases are an ADDR with no :N and
// an address of five hex digits.
TEST(OptionsTest, RefusesBadCommandLinesWithTheReason) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "--link PATH is required"},
        {{"--image", "x.img"}, "--link PATH is required"},
        {{"--link"}, "--link needs a value"},
        {{"--link", "r", "--frobnicate"}, "unknown argument --frobnicate"},
        {{"--link", "r", "extra"}, "unknown argument extra"},
        {{"--link", "r", "--pace=1"}, "--pace takes no value"},
        {{"--link", "r", "--busy-ready", "-1"}, "bad value for --busy-ready"},
        {{"--link", "r", "--latency", "60001"}, "bad value for --latency"},
        {{"--link", "r", "--garbage", "0CC0"}, "bad value for --garbage"},
        {{"--link", "r", "--refuse-write", "12345:1"}, "bad value for --refuse-write"},
        {{"--link", "r", "--stall", "0320:60001"}, "bad value for --stall"},
        {{"--link", "r", "--restart", "60001"}, "bad value for --restart"},
        {{"--link", "r", "--flip-write", "0C83"}, "bad value for --flip-write"},
    };
    for (const auto& [arguments, reason] : cases) {
        const auto line = parseCommandLine(arguments);
        EXPECT_EQ(line.action, Action::Refuse) << reason;
        // Only a substring is checked, so the full message may add text around the reason.
        EXPECT_NE(line.error.find(reason), std::string::npos) << line.error;
    }
}

TEST(OptionsTest, HelpIsAskedForAndListsEveryOption) {
    // --help wins over an otherwise valid serve line.
    EXPECT_EQ(parseCommandLine({"--link", "r", "--help"}).action, Action::ShowHelp);
    const auto help = helpText();
    // Each option is looked up with its placeholder, so the help must show the value form too,
    // such as "--busy-ready N" and not the bare flag.
    for (const auto option : {"--link PATH",
                              "--image FILE",
                              "--single-head",
                              "--verbose",
                              "--silent",
                              "--wrong-id",
                              "--busy-ready N",
                              "--busy-writes N",
                              "--garbage ADDR:N",
                              "--bad-checksum ADDR:N",
                              "--refuse-write ADDR:N",
                              "--wrong-address ADDR:N",
                              "--wrong-length ADDR:N",
                              "--late ADDR:N",
                              "--stall ADDR:MS",
                              "--lose-write ADDR:N",
                              "--flip-write ADDR:N",
                              "--restart MS",
                              "--erased-band",
                              "--latency MS",
                              "--pace",
                              "--help"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace hm3300::vradio
