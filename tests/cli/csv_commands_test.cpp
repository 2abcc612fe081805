// export and import: channels as CSV from the command line.

#include <gtest/gtest.h>

#include "support/processes.h"
#include "support/temporary_folder.h"

namespace hm3300::testing {
namespace {

// The codeplug every test starts from, found under the folder that the HM3300_SOURCE_DIR macro
// names.
const std::string kSample = std::string(HM3300_SOURCE_DIR) + "/samples/sample.p46";
// The expected export of kSample, compared byte for byte, so any change to the CSV columns,
// quoting or CRLF line endings must be made in this file too.
const std::string kSampleCsv = std::string(HM3300_SOURCE_DIR) + "/tests/csv/sample.csv";

class CsvCommandsTest : public ::testing::Test {
protected:
    TemporaryFolder folder;

    // A copy of the sample to edit.
    std::string sampleCopy(const std::string& name) {
        // Tests edit this copy and never kSample itself, so later comparisons against the sample's
        // bytes still show whether a command wrote anything.
        const std::string path = folder.file(name);
        writeBytes(path, readBytes(kSample));
        return path;
    }
};

// A round trip: the export must equal the stored CSV exactly, and importing that CSV into a copy
// must print nothing on stderr and leave every byte of the copy as it was.
TEST_F(CsvCommandsTest, ExportWritesTheChannelsAndImportingThemChangesNothing) {
    const std::string csv = folder.file("channels.csv");
    const CliResult exported = runCli({"export", kSample, csv}, folder);
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(readBytes(csv), readBytes(kSampleCsv));

    const std::string copy = sampleCopy("radio.p46");
    const CliResult imported = runCli({"import", csv, copy}, folder);
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_TRUE(imported.err.empty()) << imported.err;
    EXPECT_EQ(readBytes(copy), readBytes(kSample));
}

// The file is first converted to english, so the import must write its changes with english value
// words such as OFF, Low and Wide, matching the words already in the file.
TEST_F(CsvCommandsTest, ImportSavesTheFileInTheLanguageOfItsWords) {
    const std::string english = folder.file("english.p46");
    ASSERT_EQ(runCli({"convert", kSample, english, "--lang", "english"}, folder).status, 0);
    const std::string csv = folder.file("in.csv");
    // Only three columns are given, so the others take their defaults: in the expected line,
    // transmit equals receive at 435.50000, both tones are OFF, 0.5W is saved as Low and the
    // bandwidth is Wide.
    writeBytes(csv, "Location,Frequency,Power\r\n20,435.5,0.5W\r\n");
    const CliResult result = runCli({"import", csv, english}, folder);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(readBytes(english).find("CH020 | 435.50000 | OFF | 435.50000 | OFF | Low | Wide | "),
              std::string::npos);
}

// Status 6 means the import finished but some rows were skipped; the good rows are still saved.
TEST_F(CsvCommandsTest, SkippedRowsAreReportedAndTheOthersSavedWithStatusSix) {
    const std::string csv = folder.file("in.csv");
    writeBytes(csv,
               "Location,Name,Frequency,Mode\r\n"
               "20,ok,435.5,FM\r\n"
               "21,am,435.5,AM\r\n"
               "200,far,435.5,FM\r\n");
    const std::string copy = sampleCopy("radio.p46");
    const std::string output = folder.file("out.p46");
    // With -o the result goes to output, and the copy is only read.
    const CliResult result = runCli({"import", csv, copy, "-o", output}, folder);
    EXPECT_EQ(result.status, 6);
    // Every message names the CSV by its path in double quotes, followed by a colon.
    const std::string name = "\"" + csv + "\": ";
    // One warning per skipped row in file order, then the count of imported and skipped rows, then
    // a hint about --renumber because one row named a location outside 1-128.
    EXPECT_EQ(result.err,
              "hm3300d-cli: warning: " + name +
                  "line 3, location 21: Mode \"AM\" cannot be represented: this radio has FM "
                  "(wide) and NFM (narrow); the row is skipped\n"
                  "hm3300d-cli: warning: " +
                  name +
                  "line 4, location 200: Location \"200\" is not a channel number from 1 to "
                  "128; the row is skipped\n"
                  "hm3300d-cli: " +
                  name + "1 row imported, 2 rows skipped\n" + "hm3300d-cli: " + name +
                  "1 row names a location outside 1-128; --renumber puts every row into the free "
                  "channels from channel 1 on\n");
    EXPECT_NE(readBytes(output).find("CH020 | 435.50000 | "), std::string::npos);
    // The AM row for location 21 never reached the saved file.
    EXPECT_EQ(readBytes(output).find("CH021 | 4"), std::string::npos);
    EXPECT_EQ(readBytes(copy), readBytes(kSample)) << "-o leaves the input alone";
}

// A list exported for another radio: locations beyond 128, names the radio cannot show or
// GBK cannot hold, channels in band 2.
TEST_F(CsvCommandsTest, RenumberPutsTheRowsIntoTheFreeChannels) {
    // The rows come from another radio's list: two locations are beyond 128, two names hold
    // characters the radio cannot show, and one row has a mode it lacks.
    const std::string csv = folder.file("chirp.csv");
    writeBytes(csv,
               "Location,Name,Frequency,Mode\r\n"
               "200,Straße,146.52,FM\r\n"
               "1,½ wave,435.5,FM\r\n"
               "300,am,435.5,AM\r\n");
    const std::string copy = sampleCopy("radio.p46");
    // --renumber ignores the Location column and fills the free channels from channel 1 on. The
    // sample uses channels 1 to 12, so the row for 200 lands on 13 and the row for 1 on 14.
    const CliResult result = runCli({"import", "--renumber", csv, copy}, folder);
    EXPECT_EQ(result.status, 6) << result.err;
    const std::string name = "\"" + csv + "\": ";
    // Names are upper-cased and the characters the radio cannot show are dropped: "Straße" becomes
    // "STRAE" and "½ wave" becomes " WAVE". These rows are reported with a warning but still
    // imported; only the AM row is skipped.
    EXPECT_EQ(result.err,
              "hm3300d-cli: warning: " + name +
                  "line 2, location 200: Name \"Straße\" has characters the radio cannot show; "
                  "it becomes \"STRAE\"\n"
                  "hm3300d-cli: warning: " +
                  name +
                  "line 3, location 1: Name \"½ wave\" has characters the radio cannot show; it "
                  "becomes \" WAVE\"\n"
                  "hm3300d-cli: warning: " +
                  name +
                  "line 4, location 300: Mode \"AM\" cannot be represented: this radio has FM "
                  "(wide) and NFM (narrow); the row is skipped\n"
                  "hm3300d-cli: " +
                  name + "2 rows imported, 1 row skipped\n");
    const std::string saved = readBytes(copy);
    EXPECT_NE(saved.find("CH013 | 146.52000 | "), std::string::npos);
    EXPECT_NE(saved.find("| STRAE |"), std::string::npos);
    EXPECT_NE(saved.find("CH014 | 435.50000 | "), std::string::npos);
    // Channel 1 keeps the sample's 435.12500 even though the CSV row says location 1.
    EXPECT_NE(saved.find("CH001 | 435.12500 | "), std::string::npos) << "channel 1 stays";
    // The renumbered file must still pass the check command.
    EXPECT_EQ(runCli({"check", copy}, folder).status, 0);
}

TEST_F(CsvCommandsTest, ACsvThatCannotBeReadExitsWithStatusThreeAndWritesNothing) {
    const std::string copy = sampleCopy("radio.p46");
    const std::string broken = folder.file("broken.csv");
    writeBytes(broken, "Location,Name,Frequency\r\n20,\"open,435\r\n");
    // Only the end of each message is compared, because the message begins with the full temporary
    // path.
    const std::pair<std::string, std::string> cases[] = {
        {broken,
         "broken.csv\": line 2, field 2: the quoted field is never closed; nothing was "
         "written\n"},
        {folder.file("missing.csv"), "missing.csv\": no such file or folder\n"},
    };
    for (const auto& [csv, message] : cases) {
        const CliResult result = runCli({"import", csv, copy}, folder);
        EXPECT_EQ(result.status, 3) << result.err;
        EXPECT_TRUE(result.err.ends_with(message)) << result.err;
        EXPECT_EQ(readBytes(copy), readBytes(kSample));
    }
    // An empty -o names no output, which is a usage error with status 2 rather than a file error.
    const CliResult noOutput = runCli({"import", broken, copy, "-o", ""}, folder);
    EXPECT_EQ(noOutput.status, 2);
    // Exporting into a folder that does not exist fails with status 3, and the message names the
    // path.
    const CliResult unwritable = runCli({"export", kSample, folder.file("no/such.csv")}, folder);
    EXPECT_EQ(unwritable.status, 3);
    EXPECT_NE(unwritable.err.find("no/such.csv"), std::string::npos) << unwritable.err;
}

TEST_F(CsvCommandsTest, HelpNamesTheLayoutAndTheExitStatuses) {
    const CliResult exportHelp = runCli({"export", "--help"}, folder);
    EXPECT_EQ(exportHelp.status, 0);
    // export's help shows the CSV header, and import's help lists exit status 6.
    EXPECT_NE(exportHelp.out.find("Location,Name,Frequency,Duplex,Offset,Tone"), std::string::npos);
    const CliResult importHelp = runCli({"import", "--help"}, folder);
    EXPECT_EQ(importHelp.status, 0);
    EXPECT_NE(importHelp.out.find("6 done, but some rows were skipped"), std::string::npos);
}

}  // namespace
}  // namespace hm3300::testing
