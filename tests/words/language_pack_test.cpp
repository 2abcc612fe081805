/*
 * Tests reading, validating and choosing language packs. Pack text is parsed as "id=text" lines
 * with comments and blank lines allowed. Parse and line errors name the line number. Files are
 * loaded with checks on completeness, ambiguous value words and file type. A missing file falls
 * back to the built-in texts. Fixed texts ignore any pack, and each shipped pack must be complete
 * and carry the expected value words.
 */
#include "words/language_pack.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "model/text_ids.h"
#include "support/temporary_folder.h"
#include "words/pack_text_ids.h"
#include "words/value_words.h"

namespace hm3300::words {
namespace {

namespace TextId = model::TextId;
using words::ValueWords;

using testing::readBytes;
using testing::TemporaryFolder;
using testing::writeBytes;

const std::string kLangDir = std::string(HM3300_SOURCE_DIR) + "/lang";

TEST(LanguagePack, ParsesIdsTextsAndComments) {
    std::string error;
    // Both CRLF and LF endings are accepted, along with "#" comment lines and blank lines. The
    // text is everything after the first "=", kept as is, including leading blanks and later "="
    // signs.
    auto pack = LanguagePack::parse("# comment\r\n\n7=OK\r\n61=  banner = text\n", &error);
    ASSERT_TRUE(pack) << error;
    EXPECT_EQ(pack->text(7), "OK");
    EXPECT_EQ(pack->text(61), "  banner = text");
    // An id the pack lacks reads as empty text rather than as an error.
    EXPECT_FALSE(pack->has(8));
    EXPECT_EQ(pack->text(8), "");
}

TEST(LanguagePack, MalformedLinesNameTheLine) {
    // Each case is one malformed form: no "=", a non-numeric id, id zero, a negative id, and a
    // blank before "=". The leading comment line shows that lines are counted including comments.
    for (const char* content : {"7 OK", "x=OK", "0=zero", "-3=minus", "7 =OK"}) {
        std::string error;
        EXPECT_FALSE(LanguagePack::parse(std::string("# c\n") + content, &error)) << content;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST(LanguagePack, AnIdGivenTwiceIsRefused) {
    std::string error;
    EXPECT_FALSE(LanguagePack::parse("7=OK\n# c\n7=Okay\n", &error));
    // A repeated id is reported with both its line and the line where it first appeared.
    EXPECT_EQ(error, "line 3: id 7 again, first given on line 1");
}

// The shipped English pack with the line of each id replaced by its line (removed when
// empty).
std::string englishWith(const std::map<int, std::string>& replacements) {
    // Lines are matched by the prefix "id=", so id 34 does not catch "134=". Reading in binary
    // keeps any carriage returns. An empty replacement leaves a blank line, which parsing skips.
    std::ifstream in(kLangDir + "/english.lng", std::ios::binary);
    std::string content;
    for (std::string current; std::getline(in, current);) {
        for (const auto& [id, line] : replacements) {
            if (current.starts_with(std::to_string(id) + "=")) {
                current = line;
            }
        }
        content += current + "\n";
    }
    return content;
}

// Shorthand for replacing a single id.
std::string englishWith(int id, const std::string& line) {
    return englishWith({{id, line}});
}

// Each case gives a label for failure output, the whole pack content to write, and a substring the
// error must contain.
struct DamagedPack {
    const char* name;
    std::string content;
    std::string fault;
};

// A pack that lacks a word or gives two values one word would empty or merge the values of
// every channel converted into it.
TEST(LanguagePack, DamagedPacksAreRefusedNamingThePackAndTheIds) {
    const DamagedPack packs[] = {
        {"an id missing", englishWith(34, ""), "lacks id 34"},
        {"an id left empty", englishWith(34, "34="), "lacks id 34"},
        {"an id given twice", englishWith(61, "61=x\n35=ON"), "id 35 again, first given on line"},
        {"off and on alike", englishWith(35, "35=OFF"),
         R"(ids 34 and 35 both read "OFF", two values of ScanAdd)"},
        {"high and low alike", englishWith(36, "36=Low"), R"(ids 36 and 37 both read "Low")"},
        {"two voice modes alike", englishWith(79, "79=Comp"), R"(ids 78 and 79 both read "Comp")"},
        {"narrow in the Chinese word for wide", englishWith(75, "75=宽带"),
         R"(id 75 reads "宽带", which files open as the value of id 74, two values of Bandwidth)"},
        {"a value word with the bar between a file's fields", englishWith(37, "37=Lo|"),
         R"(id 37 reads "Lo|", whose "|" would split a channel field in a codeplug file)"},
        {"on in the Chinese word for off", englishWith(35, "35=禁用"),
         R"(id 35 reads "禁用", which files open as the value of id 34, two values of ScanAdd)"},
        {"off is a tone", englishWith(34, "34=67.0"),
         R"(id 34 reads "67.0", a tone of the tone list)"},
        {"off is a tone with blanks around it", englishWith(34, "34= 67.0 "),
         R"(id 34 reads " 67.0 ", a tone of the tone list)"},
        {"off and on alike but for case", englishWith(34, "34=On"),
         R"(ids 34 and 35 read "On" and "ON", alike but for case or blanks, two values of ScanAdd)"},
        {"two voice modes alike but for case", englishWith(79, "79=COMP"),
         R"(ids 78 and 79 read "Comp" and "COMP", alike but for case or blanks)"},
        {"high and low alike but for blanks", englishWith(37, "37= High "),
         R"(ids 36 and 37 read "High" and " High ", alike but for case or blanks)"},
        {"high in another case of the word for low", englishWith({{36, "36=low"}, {37, "37=Lo"}}),
         R"(id 36 reads "low", which files open as the value of id 37, two values of Power)"},
        {"a tab in a value word", englishWith(35, "35=O\tN"),
         R"(id 35 reads "O\x09N", which holds a control character)"},
        {"a NUL in a value word", englishWith(36, std::string("36=Hi") + '\0' + "gh"),
         R"(id 36 reads "Hi\x00gh", which holds a control character)"},
        {"a value word of blanks", englishWith(78, "78=   "), R"(id 78 reads "   ", blanks only)"},
        {"two PTT ID items alike", englishWith(120, "120=Start of TX"),
         R"(items 0 and 2 of "PTT ID" both read "Start of TX" (ids 118 and 120))"},
        {"a pack item like a fixed one", englishWith(104, "104=DTMF"),
         R"(items 1 and 2 of "Monitor" both read "DTMF" (id 104))"},
        {"nothing at all", "", "lacks ids 1-32, 34-43, 45-48, 56-62, 64-67, 70, 73-85, 87-91"},
    };
    // One temporary file is rewritten for every case, so every error names the same path.
    const TemporaryFolder folder;
    const std::string path = folder.file("english.lng");
    for (const DamagedPack& pack : packs) {
        writeBytes(path, pack.content);
        std::string error;
        EXPECT_FALSE(LanguagePack::loadFile(path, &error)) << pack.name;
        // A find result of 0 means the error starts with this prefix naming the pack path.
        EXPECT_EQ(error.find("language pack \"" + path + "\" cannot be used: "), 0u) << error;
        EXPECT_NE(error.find(pack.fault), std::string::npos) << pack.name << ": " << error;
    }
}

TEST(LanguagePack, OnlyAMissingPackFallsBackToTheBuiltinTexts) {
    const TemporaryFolder folder;
    std::string error;
    // The folder is empty, so no English pack exists and the Chinese built-in texts are returned.
    const auto missing =
        LanguagePack::loadOrBuiltin(folder.path().string(), Language::English, error);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->text(TextId::Off), "禁用");

    writeBytes(folder.file("english.lng"), englishWith(34, ""));
    // A pack that exists but fails validation is refused with an error rather than replaced by the
    // built-in texts.
    EXPECT_FALSE(LanguagePack::loadOrBuiltin(folder.path().string(), Language::English, error));
    EXPECT_NE(error.find("english.lng\" cannot be used: lacks id 34"), std::string::npos) << error;

    // Not a file at all: a FIFO would keep a reader waiting for a writer.
    ASSERT_EQ(::mkfifo(folder.file("taiwan.lng").c_str(), 0600), 0);
    // Cleared so the check below sees only the message from this call.
    error.clear();
    EXPECT_FALSE(LanguagePack::loadOrBuiltin(folder.path().string(), Language::Taiwan, error));
    EXPECT_NE(error.find("it is not a regular file"), std::string::npos) << error;

    // A byte copy of a shipped pack loads from the folder once it is a regular file.
    writeBytes(folder.file("chinese.lng"), readBytes(kLangDir + "/chinese.lng"));
    EXPECT_TRUE(LanguagePack::loadOrBuiltin(folder.path().string(), Language::Chinese, error));
}

// The texts no pack replaces come from the built-in texts, whatever a pack holds for them, and
// the built-in texts have every one the program shows.
TEST(LanguagePack, NoPackReplacesTheFixedTexts) {
    // Parsing accepts a pack holding only two ids, so completeness is checked at load time, not in
    // parse. The pack's texts for these fixed ids are ignored.
    const auto pack = LanguagePack::parse("760=Traditional\n766=Port %1\n");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->text(TextId::TaiwanItem), "中文(繁體)");
    EXPECT_EQ(pack->text(TextId::PortItem), "COM(&%1)");
    // Fixed texts stay the same even in the built-in texts for English.
    EXPECT_EQ(LanguagePack::builtin(Language::English).text(TextId::VfoMrLabel), "VFO/ MR");
    // Every id from TaiwanItem through two past SpareKeyCall must have built-in text.
    for (int id = TextId::TaiwanItem; id <= TextId::SpareKeyCall + 2; ++id) {
        EXPECT_FALSE(LanguagePack::builtin().text(id).empty()) << "id " << id;
    }
}

TEST(LanguagePack, NamesMapBothWays) {
    for (Language language : {Language::Chinese, Language::English, Language::Taiwan}) {
        // A pack name maps back to its language, and an unknown name maps to nothing.
        EXPECT_EQ(languageFromPackName(packName(language)), language);
    }
    EXPECT_FALSE(languageFromPackName("klingon"));
}

// Every shipped pack is complete and words the values as the built-in texts do.
TEST(LanguagePack, ShippedPacksAreCompleteAndUseRecognisedValueWords) {
    // Each language lists its eight value words in the order ValueWords holds them.
    const std::pair<Language, ValueWords> expected[] = {
        {Language::Chinese, {"禁用", "启用", "高功率", "低功率", "宽带", "窄带", "压扩", "扰频"}},
        {Language::English, {"OFF", "ON", "High", "Low", "Wide", "Narrow", "Comp", "scrambler"}},
        {Language::Taiwan, {"禁用", "啟用", "高功率", "低功率", "寬帶", "窄帶", "壓擴", "擾頻"}},
    };
    for (const auto& [language, values] : expected) {
        const std::string path = kLangDir + "/" + std::string(packName(language)) + ".lng";
        std::string error;
        auto pack = LanguagePack::loadFile(path, &error);
        ASSERT_TRUE(pack) << error;
        // kPackTextIds lists every id a pack must supply, so an empty text means the shipped pack
        // lacks that id.
        for (int id : kPackTextIds) {
            EXPECT_FALSE(pack->text(id).empty()) << path << " lacks id " << id;
        }
        // The value words taken from each shipped pack must match its list exactly.
        EXPECT_EQ(ValueWords::of(*pack), values) << path;
    }
}

}  // namespace
}  // namespace hm3300::words
