// diff: two codeplug files compared by value, in lines or as CSV rows.

#include <gtest/gtest.h>

#include "support/processes.h"
#include "support/temporary_folder.h"

namespace hm3300::testing {
namespace {

const std::string kSample = std::string(HM3300_SOURCE_DIR) + "/samples/sample.p46";

class DiffCommandTest : public ::testing::Test {
protected:
    // The sample changed by the set command, saved as `name`.
    std::string changedSample(const std::string& name, const std::vector<std::string>& change) {
        // The sample is run through set with the given channel and field=value words and written
        // to `name` with -o, so kSample itself never changes. A failed set is reported, but the
        // path is still returned.
        const std::string path = folder.file(name);
        std::vector<std::string> arguments{"set", kSample};
        arguments.insert(arguments.end(), change.begin(), change.end());
        arguments.insert(arguments.end(), {"-o", path});
        const CliResult result = runCli(arguments, folder);
        EXPECT_EQ(result.status, 0) << result.err;
        return path;
    }

    TemporaryFolder folder;
};

TEST_F(DiffCommandTest, ListsTheDifferencesByValueAndSaysSoInItsStatus) {
    const std::string english = folder.file("english.p46");
    ASSERT_EQ(runCli({"convert", kSample, english, "--lang", "english"}, folder).status, 0);
    std::string options = readBytes(kSample);
    // The option is edited in the file's text directly; 11 is the length of "Squelch 3 3".
    options.replace(options.find("Squelch 3 3"), 11, "Squelch 5 5");
    const std::string squelch = folder.file("squelch.p46");
    writeBytes(squelch, options);

    // Status 0 means the files hold the same values and nothing is printed; status 1 means
    // differences were found, one line each. A file converted to another language compares equal,
    // because values are compared rather than words. Setting rx to nothing deletes channel 3.
    const struct {
        const char* name;
        std::string second;
        int status;
        std::string out;
    } cases[] = {
        {"the same file in another language", english, 0, ""},
        {"a changed tone", changedSample("tone.p46", {"5", "rxtone=D023I"}), 1,
         "CH005 receive tone: D023N -> D023I\n"},
        {"a deleted channel", changedSample("deleted.p46", {"3", "rx="}), 1,
         "CH003: 446.01875 -> no channel\n"},
        {"a changed option", squelch, 1, "Squelch: 3 -> 5\n"},
    };
    // Each case diffs kSample, first, against its changed file, second, so each line reads old ->
    // new.
    for (const auto& c : cases) {
        const CliResult result = runCli({"diff", kSample, c.second}, folder);
        EXPECT_EQ(result.status, c.status) << c.name << ": " << result.err;
        EXPECT_EQ(result.out, c.out) << c.name;
    }
}

// The changed file's name holds a comma, so it is quoted where it stands as a column header.
TEST_F(DiffCommandTest, CsvHasOneRowPerDifference) {
    // A field holding a comma is quoted.
    const std::string changed =
        changedSample("changed,1.p46", {"5", "rxtone=D023I", "power=low", "alias=X-1"});
    const CliResult result = runCli({"diff", "--format", "csv", kSample, changed}, folder);
    EXPECT_EQ(result.status, 1) << result.err;
    // The header names the two files as columns. Each changed field gets its own CRLF-ended row,
    // in the order shown: tone, power, name.
    EXPECT_EQ(result.out, "channel,field," + kSample + ",\"" + changed +
                              "\"\r\n"
                              "5,receive tone,D023N,D023I\r\n"
                              "5,transmit power,High,Low\r\n"
                              "5,name,RPT-B,X-1\r\n");
}

// Usage errors give status 2: a single file, or an unknown --format. A file that cannot be read
// gives status 3, and its name is printed.
TEST_F(DiffCommandTest, TroubleIsTwoOrMore) {
    EXPECT_EQ(runCli({"diff", kSample}, folder).status, 2);
    EXPECT_EQ(runCli({"diff", "--format", "xml", kSample, kSample}, folder).status, 2);
    const CliResult missing = runCli({"diff", kSample, folder.file("missing.p46")}, folder);
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("missing.p46"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace hm3300::testing
