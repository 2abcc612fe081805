// print: the channel sheet as PDF and HTML, read back with pdftotext.

#include <gtest/gtest.h>

#include <regex>

#include "file/codeplug_file.h"
#include "support/channel_texts.h"
#include "support/environment.h"
#include "support/processes.h"
#include "support/temporary_folder.h"
#include "words/language_pack.h"
#include "words/value_words.h"

namespace hm3300::testing {
namespace {

using model::ChannelField;

const std::string kSample = std::string(HM3300_SOURCE_DIR) + "/samples/sample.p46";

// The sample's channels: receive and transmit frequency and name.
struct SampleChannel {
    const char* rx;
    const char* tx;
    const char* alias;
};
// The sample's twelve channels in row order; each frequency and name must appear on the printed
// sheet.
constexpr SampleChannel kSampleChannels[]{
    {"435.12500", "435.12500", "CALL"},   {"446.00625", "446.00625", "PMR1"},
    {"446.01875", "446.01875", "PMR2"},   {"438.50000", "430.90000", "RPT-A"},
    {"439.07500", "431.47500", "RPT-B"},  {"462.56250", "467.56250", "GMRS1"},
    {"462.58750", "467.58750", "GMRS2"},  {"451.02500", "451.02500", "SITE/1"},
    {"455.50000", "455.50000", "YARD 2"}, {"409.75000", "409.75000", "SEC.1"},
    {"420.00000", "420.00000", "OPS_2"},  {"443.25000", "443.25000", "VOX+1"},
};

// The words every language puts on the sheet: a column header, a value word, the settings'
// heading and the own ID's caption; and the font that draws its Chinese characters.
struct LanguageWords {
    const char* language;
    std::vector<const char*> words;
    // nullptr for a language whose sheet needs no Chinese font.
    const char* chineseFont;
};
const LanguageWords kLanguages[]{
    {"chinese",
     {"HM-3300D 信道表", "接收频率", "信道别名", "高功率", "窄带", "电台设置", "本机ID"},
     "NotoSansCJKsc-Regular"},
    {"english",
     {"HM-3300D channel sheet", "RX freq", "Name", "High", "Narrow", "Radio settings", "Own ID"},
     nullptr},
    {"taiwan",
     {"HM-3300D 頻道表", "接收頻率", "頻道名稱", "高功率", "窄帶", "電台設定", "本機ID"},
     "NotoSansCJKtc-Regular"},
};

class PrintCommandTest : public ::testing::Test {
protected:
    TemporaryFolder folder;

    // The text of `pdf`, laid out as on the page, its pages separated by form feeds.
    std::string pdfText(const std::string& pdf) {
        // -layout keeps the columns in place, and "-" sends the text to stdout.
        const CliResult result = runTool("pdftotext", {"-layout", pdf, "-"}, folder);
        EXPECT_EQ(result.status, 0) << "pdftotext is missing: scripts/install-deps.sh installs "
                                       "poppler-utils"
                                    << result.err;
        return result.out;
    }

    // A codeplug whose 128 channels all exist, named "C001" ... "C128", channel 100 "C 100".
    std::string fullCodeplug() {
        // Each channel N is given receive frequency 400+N with .12500, transmit 400+N with .62500,
        // and the name from alias. Defaults are filled in between the receive and the transmit
        // frequency.
        const words::LanguagePack& pack = words::LanguagePack::builtin();
        const words::ValueWords texts = words::ValueWords::of(pack);
        model::Codeplug codeplug;
        model::selectOrAddBand(codeplug.bands[model::BandListId::BAND_Rx], "400-470MHz");
        for (int number = 1; number <= model::ChannelTable::kRows; ++number) {
            model::Channel& channel = codeplug.channels.row(number);
            setFieldFromText(channel, ChannelField::RxFreq, rxFrequency(number));
            channel.fillNewChannelDefaults();
            setFieldFromText(channel, ChannelField::TxFreq, txFrequency(number));
            setFieldFromText(channel, ChannelField::Alias, alias(number));
        }
        const std::string path = folder.file("full.p46");
        // The test expects saveCodeplug to return a false value when the file is written.
        EXPECT_FALSE(file::saveCodeplug(path, codeplug, pack));
        return path;
    }

    // For example, number 7 gives "407.12500", and txFrequency gives "407.62500".
    static std::string rxFrequency(int number) { return std::to_string(400 + number) + ".12500"; }
    static std::string txFrequency(int number) { return std::to_string(400 + number) + ".62500"; }
    // "C%03d" pads with zeros, so 7 gives "C007". 100 gives "C 100", which with its terminator
    // still fits the eight bytes.
    static std::string alias(int number) {
        char text[8];
        std::snprintf(text, sizeof text, number == 100 ? "C %d" : "C%03d", number);
        return text;
    }
};

// Each page is the text up to a form feed; any text after the last form feed is not counted as a
// page.
std::vector<std::string> pagesOf(const std::string& text) {
    std::vector<std::string> pages;
    for (std::size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos;
         start = end + 1) {
        pages.push_back(text.substr(start, end - start));
    }
    return pages;
}

std::size_t occurrences(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    // The search restarts one byte past each hit, so overlapping matches are counted too.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(PrintCommandTest, ThePdfHoldsEveryChannelsFrequenciesAndNameInEachLanguage) {
    for (const LanguageWords& language : kLanguages) {
        const std::string pdf = folder.file(std::string(language.language) + ".pdf");
        const CliResult result =
            runCli({"print", kSample, "-o", pdf, "--lang", language.language}, folder);
        ASSERT_EQ(result.status, 0) << language.language << result.err;
        const std::string text = pdfText(pdf);
        EXPECT_NE(text.find("sample.p46"), std::string::npos) << language.language;
        for (const SampleChannel& channel : kSampleChannels) {
            EXPECT_NE(text.find(channel.rx), std::string::npos) << language.language;
            EXPECT_NE(text.find(channel.tx), std::string::npos) << language.language;
            EXPECT_NE(text.find(channel.alias), std::string::npos) << language.language;
        }
        for (const char* word : language.words) {
            EXPECT_NE(text.find(word), std::string::npos) << language.language << ": " << word;
        }
        // pdffonts lists the fonts in the PDF. Every language must use DejaVuSans, and the Chinese
        // ones must also use the font named for them.
        const std::string fonts = runTool("pdffonts", {pdf}, folder).out;
        EXPECT_NE(fonts.find("DejaVuSans "), std::string::npos) << fonts;
        if (language.chineseFont != nullptr) {
            EXPECT_NE(fonts.find(language.chineseFont), std::string::npos) << fonts;
        }
    }
}

// A sheet of 128 channels runs over several pages: each page with channels starts with the
// table's header row, every channel is on it once, and nothing reaches past the margin.
TEST_F(PrintCommandTest, A128ChannelSheetFitsA4AndLetterWithItsHeaderOnEveryPage) {
    const std::string input = fullCodeplug();
    // The expected page count for each paper size and language; width is the page width in points.
    const struct {
        const char* paper;
        double width;
        const char* language;
        const char* header;
        std::size_t pages;
    } sheets[]{
        {"a4", 595.3, "english", "RX freq", 3},
        {"a4", 595.3, "chinese", "接收频率", 4},
        {"letter", 612.0, "english", "RX freq", 4},
        {"letter", 612.0, "chinese", "接收频率", 4},
    };
    for (const auto& sheet : sheets) {
        const std::string name = std::string(sheet.paper) + " " + sheet.language;
        const std::string pdf = folder.file("sheet.pdf");
        const CliResult result = runCli(
            {"print", input, "-o", pdf, "--paper", sheet.paper, "--lang", sheet.language}, folder);
        ASSERT_EQ(result.status, 0) << name << result.err;

        const std::vector<std::string> pages = pagesOf(pdfText(pdf));
        EXPECT_EQ(pages.size(), sheet.pages) << name;
        std::string all;
        for (const std::string& page : pages) {
            // A page that holds a channel name, found by "C0" or "C1", must show the table's
            // header exactly once.
            if (page.find("C0") != std::string::npos || page.find("C1") != std::string::npos) {
                EXPECT_EQ(occurrences(page, sheet.header), 1u) << name << ":\n" << page;
            }
            all += page;
        }
        // Each frequency and name appears once in the whole sheet, so no row is lost or repeated
        // at a page break.
        for (int number = 1; number <= model::ChannelTable::kRows; ++number) {
            EXPECT_EQ(occurrences(all, rxFrequency(number)), 1u) << name << " " << number;
            EXPECT_EQ(occurrences(all, txFrequency(number)), 1u) << name << " " << number;
            EXPECT_EQ(occurrences(all, alias(number)), 1u) << name << " " << number;
        }

        // Every word lies inside the page with room to spare: no column is cut.
        const std::string boxes = runTool("pdftotext", {"-bbox", pdf, "-"}, folder).out;
        std::smatch size;
        // The first page's width must match the paper within half a point.
        ASSERT_TRUE(std::regex_search(boxes, size, std::regex("<page width=\"([0-9.]+)\"")));
        EXPECT_NEAR(std::stod(size[1]), sheet.width, 0.5) << name;
        // Captures the right edge and the text of each word.
        const std::regex word("xMax=\"([0-9.]+)\"[^>]*>([^<]*)<");
        int words = 0;
        for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word);
             it != std::sregex_iterator(); ++it, ++words) {
            // Each word must end at least 20 points inside the right edge of the page.
            EXPECT_LT(std::stod((*it)[1]), sheet.width - 20) << name << ": " << (*it)[2];
        }
        // The floor of 128 times 11 words shows that the regex really matched the table.
        EXPECT_GT(words, 128 * 11) << name;
    }
}

TEST_F(PrintCommandTest, HtmlIsOnePageWithTheFilesTextsEscaped) {
    std::string bytes = readBytes(kSample);
    const std::string alias = " | CALL | ";
    // The name CALL in the file's text becomes <B&>, which the HTML must escape.
    bytes.replace(bytes.find(alias), alias.size(), " | <B&> | ");
    const std::string input = folder.file("marked.p46");
    writeBytes(input, bytes);
    const std::string output = folder.file("sheet.html");
    const CliResult result =
        runCli({"print", input, "-o", output, "--html", "--lang", "english"}, folder);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string html = readBytes(output);
    // rfind with position 0 checks only the start, so the page must begin with the doctype.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("<thead>"), std::string::npos);
    EXPECT_NE(html.find("&lt;B&amp;&gt;"), std::string::npos);
    EXPECT_EQ(html.find("<B&>"), std::string::npos);
    for (const SampleChannel& channel : kSampleChannels) {
        EXPECT_NE(html.find(channel.rx), std::string::npos);
    }
}

// The command needs no display: it runs on the offscreen platform.
TEST_F(PrintCommandTest, RunsWithoutADisplay) {
    // With DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM empty, the command has no display to open.
    const ScopedVariable noDisplay("DISPLAY", "");
    const ScopedVariable noWayland("WAYLAND_DISPLAY", "");
    const ScopedVariable noPlatform("QT_QPA_PLATFORM", "");
    const std::string pdf = folder.file("sheet.pdf");
    const CliResult result = runCli({"print", kSample, "-o", pdf}, folder);
    ASSERT_EQ(result.status, 0) << result.err;
    // The output must start with the PDF header bytes.
    EXPECT_EQ(readBytes(pdf).rfind("%PDF-", 0), 0u);
}

TEST_F(PrintCommandTest, UsageAndFileErrorsWriteNothing) {
    const std::string output = folder.file("out.pdf");
    // Usage errors give status 2 and file errors give status 3. In each case the message names the
    // problem, and output is never created, even when only a later option is wrong.
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* says;
    } cases[]{
        {{"print", kSample}, 2, "-o names no output file"},
        {{"print", kSample, "-o", output, "--paper", "a3"}, 2, "unknown paper \"a3\""},
        {{"print", kSample, "-o", output, "--html", "--paper", "a4"}, 2, "--paper is for a PDF"},
        {{"print", kSample, "-o", output, "--lang", "klingon"}, 2, "unknown language"},
        {{"print", folder.file("absent.p46"), "-o", output}, 3, "absent.p46"},
        {{"print", kSample, "-o", folder.file("no/such/sheet.pdf")}, 3, "sheet.pdf"},
    };
    for (const auto& each : cases) {
        const CliResult result = runCli(each.arguments, folder);
        EXPECT_EQ(result.status, each.status) << each.says;
        EXPECT_NE(result.err.find(each.says), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(output)) << each.says;
    }
}

}  // namespace
}  // namespace hm3300::testing
