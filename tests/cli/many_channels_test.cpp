// Many channels at once from the command line: set with lists and ranges, sort and compact.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "file/codeplug_file.h"
#include "support/channel_texts.h"
#include "support/processes.h"
#include "support/temporary_folder.h"

namespace hm3300::testing {
namespace {

using model::ChannelField;

const std::string kSample = std::string(HM3300_SOURCE_DIR) + "/samples/sample.p46";

// Reads a codeplug for comparison; each test expects openCodeplug to return a false value when the
// file opens, and its notices are dropped.
model::Codeplug codeplugIn(const std::string& path) {
    model::Codeplug codeplug;
    std::vector<file::ReadNotice> notices;
    EXPECT_FALSE(file::openCodeplug(path, codeplug, builtinVocabulary(), notices));
    return codeplug;
}

// The names of rows 1 to `count`, "-" for a row without a channel.
std::string names(const model::Codeplug& codeplug, int count) {
    // The result lists rows 1 to count in order, e.g. "CALL,PMR1,-" for three rows whose last is
    // empty.
    std::string result;
    for (int row = 1; row <= count; ++row) {
        const model::Channel& channel = codeplug.channels.row(row);
        result += (row > 1 ? "," : "") + (channel.exists() ? channel.alias : "-");
    }
    return result;
}

// The command line `line` with FILE standing for `path`.
std::vector<std::string> commandLine(const std::string& line, const std::string& path) {
    // The line is split at whitespace, so no argument can contain a space, and each word FILE
    // becomes the path.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word == "FILE" ? path : word);
    }
    return words;
}

class ManyChannelsTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    // Read once per test, this is the reference that every edited file is compared with.
    const model::Codeplug sample = codeplugIn(kSample);

    std::string copyOfSample() {
        const std::string path = folder.file("sample.p46");
        writeBytes(path, readBytes(kSample));
        return path;
    }
};

TEST_F(ManyChannelsTest, SetChangesTheChannelsOfAListAndPassesOverTheEmptyOnes) {
    const std::string path = copyOfSample();
    // The list covers 1-3, 10 and 12-14, but the sample has only 12 channels. The command still
    // exits 0, reports 13-14 as empty and changes the rest.
    const CliResult result =
        runCli(commandLine("set FILE 1-3,10,12-14 power=low scan=off vox=on", path), folder);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("channels 13-14 are empty"), std::string::npos) << result.err;
    const model::Codeplug edited = codeplugIn(path);
    for (int row = 1; row <= 14; ++row) {
        model::Channel expected = sample.channels.row(row);
        // Only rows that exist and are in the list take the three changes; every other row must
        // equal the sample field for field.
        if (expected.exists() && (row <= 3 || row == 10 || row == 12)) {
            expected.power = model::Power::Low;
            expected.scanAdd = false;
            expected.vox = true;
        }
        EXPECT_EQ(edited.channels.row(row), expected) << "channel " << row;
    }
}

TEST_F(ManyChannelsTest, AnOffsetGoesThroughTheRasterOrIsRefusedWithTheChannelsNamed) {
    const std::string path = copyOfSample();
    // +5 is added to each receive frequency: 435.12500 gives 440.12500 and 446.00625 gives
    // 451.00625.
    ASSERT_EQ(runCli(commandLine("set FILE 1,2 offset=+5", path), folder).status, 0);
    // simplex sets transmit to receive (438.50000 for channel 4), and txtone=off is shown as 0.
    ASSERT_EQ(runCli(commandLine("set FILE 4 offset=simplex txtone=off", path), folder).status, 0);
    ASSERT_EQ(runCli(commandLine("set FILE 10 offset=-0.0062", path), folder).status, 0);
    model::Codeplug edited = codeplugIn(path);
    EXPECT_EQ(fieldTextOf(edited.channels.row(1), ChannelField::TxFreq), "440.12500");
    EXPECT_EQ(fieldTextOf(edited.channels.row(2), ChannelField::TxFreq), "451.00625");
    EXPECT_EQ(fieldTextOf(edited.channels.row(4), ChannelField::TxFreq), "438.50000");
    EXPECT_EQ(fieldTextOf(edited.channels.row(4), ChannelField::TxCode), "0");
    // 409.7438 is raised to the next raster point, as a typed frequency is.
    EXPECT_EQ(fieldTextOf(edited.channels.row(10), ChannelField::TxFreq), "409.74500");

    const std::string before = readBytes(path);
    const CliResult refused =
        runCli(commandLine("set FILE all offset=+10 power=low", path), folder);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("channel 6 would transmit on 472.56250, outside 400-470MHz"),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("channel 7 "), std::string::npos) << refused.err;
    EXPECT_EQ(refused.err.find("channel 1 "), std::string::npos) << refused.err;
    EXPECT_EQ(readBytes(path), before);
}

TEST_F(ManyChannelsTest, ListsThatCannotBeSetExitWithStatusTwoAndWriteNothing) {
    const std::string path = copyOfSample();
    struct Case {
        const char* line;
        const char* named;
    };
    // Each line is a usage error that must exit with status 2, name the problem and leave the file
    // untouched. The errors are: rx for a list, a range with no channel in it, a reversed range,
    // an empty item, a channel past 128, tx and offset together, an offset with a unit, a missing
    // --by, and an unknown key.
    const Case cases[] = {
        {"set FILE 1-3 rx=435", "single channel"},
        {"set FILE 13-20 power=low", "no channel among 13-20 exists"},
        {"set FILE 5-3 power=low", "ranges such as 1-20,25"},
        {"set FILE 1,,2 power=low", "ranges such as 1-20,25"},
        {"set FILE 1-129 power=low", "ranges such as 1-20,25"},
        {"set FILE 1 tx=435 offset=+5", "not both"},
        {"set FILE 1 offset=5MHz", "simplex"},
        {"sort FILE", "--by is missing"},
        {"sort FILE --by colour", "rx, alias or tone"},
        {"compact FILE --channels 0", "ranges such as 1-20,25"},
    };
    for (const Case& c : cases) {
        const CliResult result = runCli(commandLine(c.line, path), folder);
        EXPECT_EQ(result.status, 2) << c.line;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << c.line << ": " << result.err;
        EXPECT_EQ(readBytes(path), readBytes(kSample)) << c.line;
    }
}

TEST_F(ManyChannelsTest, SortOrdersWholeChannelsByEachKey) {
    struct Case {
        const char* arguments;
        const char* expected;
    };
    // Row 13 stays empty, so sorting only reorders the channels. With --channels 1-6 only the
    // first six rows are sorted, and rows 7 to 12 keep the sample's order, from GMRS2 to VOX+1.
    const Case cases[] = {
        {"--by rx", "SEC.1,OPS_2,CALL,RPT-A,RPT-B,VOX+1,PMR1,PMR2,SITE/1,YARD 2,GMRS1,GMRS2,-"},
        {"--by alias", "CALL,GMRS1,GMRS2,OPS_2,PMR1,PMR2,RPT-A,RPT-B,SEC.1,SITE/1,VOX+1,YARD 2,-"},
        {"--by tone", "CALL,RPT-A,OPS_2,PMR1,VOX+1,PMR2,SEC.1,GMRS2,RPT-B,SITE/1,YARD 2,GMRS1,-"},
        {"--by alias --channels 1-6",
         "CALL,GMRS1,PMR1,PMR2,RPT-A,RPT-B,GMRS2,SITE/1,YARD 2,"
         "SEC.1,OPS_2,VOX+1,-"},
    };
    for (const Case& c : cases) {
        const std::string sorted = folder.file("sorted.p46");
        const CliResult result =
            runCli(commandLine(std::string("sort FILE -o ") + sorted + " " + c.arguments, kSample),
                   folder);
        ASSERT_EQ(result.status, 0) << c.arguments << ": " << result.err;
        const model::Codeplug edited = codeplugIn(sorted);
        EXPECT_EQ(names(edited, 13), c.expected) << c.arguments;
        // Sorting moves channels only; the radio settings must not change.
        EXPECT_EQ(edited.settings, sample.settings) << c.arguments;
    }
    // The channel of row 10, with its scrambler and busy lock, is whole in row 1.
    const std::string byFrequency = folder.file("rx.p46");
    ASSERT_EQ(runCli(commandLine("sort FILE --by rx -o " + byFrequency, kSample), folder).status,
              0);
    // SEC.1 has the lowest receive frequency, 409.75000, so sorting by rx moves all of row 10 to
    // row 1.
    EXPECT_EQ(codeplugIn(byFrequency).channels.row(1), sample.channels.row(10));
}

TEST_F(ManyChannelsTest, CompactClosesTheGapsInTheirOrder) {
    const std::string path = copyOfSample();
    // Clearing PMR1 at row 2 and RPT-B at row 5 leaves two gaps.
    ASSERT_EQ(runCli(commandLine("clear FILE 2", path), folder).status, 0);
    ASSERT_EQ(runCli(commandLine("clear FILE 5", path), folder).status, 0);
    // Compacting only rows 1-4 closes the gap at 2 and moves the empty row to 4; row 5 stays
    // empty, and GMRS1 stays at 6.
    ASSERT_EQ(runCli(commandLine("compact FILE --channels 1-4", path), folder).status, 0);
    EXPECT_EQ(names(codeplugIn(path), 6), "CALL,PMR2,RPT-A,-,-,GMRS1");
    // Compacting the whole table keeps the order: the ten remaining channels take rows 1-10, SEC.1
    // moves from 10 to 8, and row 11 is empty.
    ASSERT_EQ(runCli(commandLine("compact FILE", path), folder).status, 0);
    const model::Codeplug compacted = codeplugIn(path);
    EXPECT_EQ(names(compacted, 11),
              "CALL,PMR2,RPT-A,GMRS1,GMRS2,SITE/1,YARD 2,SEC.1,OPS_2,VOX+1,-");
    EXPECT_EQ(compacted.channels.row(8), sample.channels.row(10));
}

}  // namespace
}  // namespace hm3300::testing
