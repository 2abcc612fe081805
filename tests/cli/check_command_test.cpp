// check: what a file would have brought to a radio that nobody chose.

#include <gtest/gtest.h>

#include "support/processes.h"
#include "support/temporary_folder.h"

namespace hm3300::testing {
namespace {

const std::string kSample = std::string(HM3300_SOURCE_DIR) + "/samples/sample.p46";

class CheckCommandTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
};

// A file cut short, a channel with an empty field and a frequency no band holds: each would
// have reached the radio as something nobody chose.
TEST_F(CheckCommandTest, RefusesFilesCutShortEmptyFieldsAndFrequenciesNoBandHolds) {
    const std::string sample = readBytes(kSample);
    const std::string channel4 = "CH004 | 438.50000 | ";
    const std::size_t power = sample.find(" | ", sample.find("88.5 | ", sample.find(channel4)));
    struct Case {
        const char* name;
        std::string bytes;
        int status;
        std::string named;
    };
    std::string emptyPower = sample;
    emptyPower.replace(power + 3, 6, "");  // 高功率 in GBK
    std::string noBand = sample;
    noBand.replace(noBand.find(channel4) + 8, 9, "946.01875");
    const Case cases[] = {
        {"the first 6000 bytes", sample.substr(0, 6000), 3, "line 135: the file ends inside"},
        {"all lines but the last", sample.substr(0, sample.rfind("CH128")), 3,
         "line 187: the file ends before this line"},
        {"an empty power", emptyPower, 4, "CH004 Power: it is empty"},
        {"a receive frequency no band holds", noBand, 4,
         "CH004 RxFreq: \"946.01875\" lies in no receive range of the band lists "
         "(400-470MHz and 136-174MHz)"},
    };
    for (const Case& c : cases) {
        const std::string path = folder.file("case.p46");
        writeBytes(path, c.bytes);
        const CliResult result = runCli({"check", path}, folder);
        EXPECT_EQ(result.status, c.status) << c.name << ": " << result.err;
        EXPECT_NE((result.out + result.err).find(c.named), std::string::npos)
            << c.name << ": " << result.out << result.err;
    }
}

}  // namespace
}  // namespace hm3300::testing
