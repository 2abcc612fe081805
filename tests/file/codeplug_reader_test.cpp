/*
 * Checks readCodeplug and openCodeplug, which turn the bytes of a 187-line codeplug file in GBK or
 * UTF-8 into a Codeplug. The fixture builds `before` with hidden channel attributes, a password
 * and a one-entry receive band list, copies it into `codeplug`, and splits the formatted sample
 * codeplug into lines. Each test edits those lines, joins and encodes them, reads into `codeplug`
 * and compares. A ReadError must leave `codeplug` equal to `before`, while lines past channel 128
 * only add a ReadNotice.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <vector>

#include "codeplug_samples.h"
#include "file/codeplug_file.h"
#include "file/gbk_text.h"
#include "support/channel_texts.h"
#include "support/temporary_folder.h"
#include "words/message_text.h"
#include "words/value_words.h"

namespace hm3300::file {
namespace {

using model::ChannelField;
using model::Option;
using Lines = std::vector<std::string>;

// Every line, the last included, gets its line end, so a joined file always ends with one; tests
// strip it themselves where they need it absent.
std::string join(const Lines& lines, std::string_view lineEnd = "\r\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

// Lines are built in UTF-8. A failed conversion is flagged, but its text is still returned so the
// test goes on.
std::string gbk(const std::string& utf8) {
    const TextConversion converted = utf8ToGbk(utf8);
    EXPECT_EQ(converted.status, TextConversion::Status::Ok);
    return converted.text;
}

class CodeplugReader : public ::testing::Test {
protected:
    CodeplugReader() {
        // Hidden attributes in every channel, to see which ones a file keeps.
        for (int number = 1; number <= model::ChannelTable::kRows; ++number) {
            model::Channel& channel = before.channels.row(number);
            setFieldFromText(channel, ChannelField::Alias, "OLD");
            setFieldFromText(channel, ChannelField::TailElim, texts.off);
            setFieldFromText(channel, ChannelField::VoiceMode, texts.compander);
        }
        // Reads below must leave this value alone.
        before.settings.setText(Option::Password, "111111");
        // A single-entry receive band list, so a band read from the file shows up as a second
        // entry.
        before.bands[model::BandListId::BAND_Rx] = {{"136-174MHz"}, 0};
        codeplug = before;
        // The file: the sample codeplug, one line per element, in UTF-8.
        const std::string text = formatCodeplug(test::sampleCodeplug(), chinese);
        // Only text ending in CR LF becomes a line; each line holds one element of the formatted
        // codeplug.
        for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            lines.push_back(text.substr(start, end - start));
        }
    }

    // Notices are cleared first, so each check sees only what this read reported.
    std::optional<ReadError> read(const std::string& bytes) {
        notices.clear();
        return readCodeplug(bytes, codeplug, builtinVocabulary(), notices);
    }
    const model::Channel& channel(int number) const { return codeplug.channels.row(number); }
    static std::string& channelLine(Lines& lines, int number) { return lines[58 + number]; }

    const words::LanguagePack& chinese = words::LanguagePack::builtin();
    const words::ValueWords texts = words::ValueWords::of(chinese);
    model::Codeplug before;
    model::Codeplug codeplug;
    std::vector<ReadNotice> notices;
    Lines lines;
};

TEST_F(CodeplugReader, TakesEachValueFromItsPosition) {
    lines[3] = "BAND_Rx 400-470MHzEXTRA";
    lines[7] = "APO -1 ";              // no selection
    lines[12] = "Keyword 7 whatever";  // the key is not looked at
    lines[13] = "TOT 5";
    lines[17] = "Beep 1x";
    lines[18] = "Key Lock x";
    lines[29] = "Pretime 10.5";
    lines[54] = "Stun Code 12 34";
    lines[36] = "EOT";
    ASSERT_FALSE(read(gbk(join(lines))));

    EXPECT_EQ(codeplug.bands[model::BandListId::BAND_Rx].entries,
              (std::vector<std::string>{"136-174MHz", "400-470MHz"}));
    EXPECT_EQ(codeplug.bands[model::BandListId::BAND_Rx].selected, 1);
    EXPECT_EQ(codeplug.settings.choice(Option::APO), -1);
    EXPECT_EQ(codeplug.settings.choice(Option::Squelch), 7);
    EXPECT_EQ(codeplug.settings.choice(Option::TOT), 5);
    EXPECT_TRUE(codeplug.settings.flag(Option::Beep));
    EXPECT_FALSE(codeplug.settings.flag(Option::Key_Lock));
    EXPECT_EQ(codeplug.settings.number(Option::Pretime), 10.5);
    EXPECT_EQ(codeplug.settings.text(Option::Stun_Code), "12 34");
    EXPECT_EQ(codeplug.settings.text(Option::EOT), "");
    // The password stays as it was before the read.
    EXPECT_EQ(codeplug.settings.text(Option::Password), "111111");
}

// An empty band text neither adds an entry nor changes the selection.
TEST_F(CodeplugReader, EmptyBandTextLeavesTheListAlone) {
    lines[3] = "BAND_Rx ";
    ASSERT_FALSE(read(gbk(join(lines))));
    EXPECT_EQ(codeplug.bands[model::BandListId::BAND_Rx], before.bands[model::BandListId::BAND_Rx]);
}

// `edit` changes the lines before the read, and `check` compares the read codeplug with `before`;
// `notice` must be the start of the single notice's English text.
struct ChannelCase {
    const char* name;
    std::function<void(Lines&)> edit;
    std::function<void(const model::Codeplug& read, const model::Codeplug& before)> check;
    std::string notice = {};  // what the reader reports passing over; empty: nothing
};

// A channel line of an empty channel whose other fields hold texts.
const std::string kNoReceiveFrequency =
    "CH003 | | 禁用 | 145.00000 | 禁用 | 高功率 | 宽带 | 启用 | 禁用 | 禁用 | AB | 启用 | 禁用 | "
    "禁用 | 0 | 0 | 压扩 | ";

TEST_F(CodeplugReader, ChannelLines) {
    const std::vector<ChannelCase> cases = {
        {"blank at character 9 keeps the hidden attributes",
         [](Lines& l) {
             // With a blank at character 9, the receive frequency is empty and the rest of the
             // line is not read: every visible field empties and every hidden one keeps its value
             // from `before`, with a notice naming the character.
             channelLine(l, 3) = "CH003 |  | 禁用 | 145.00000 | 高功率 |  |  |  |  |  |  | 启用 | ";
         },
         [](const model::Codeplug& read, const model::Codeplug& before) {
             const model::Channel& ch = read.channels.row(3);
             for (ChannelField field : model::allChannelFields()) {
                 EXPECT_EQ(fieldTextOf(ch, field), model::isVisible(field)
                                                       ? ""
                                                       : fieldTextOf(before.channels.row(3), field))
                     << model::fieldName(field);
             }
         },
         "line 62: channel 3 has no receive frequency at character 9, so it is read as an "
         "empty channel and the rest of the line is left out"},
        {"an empty channel's hidden attributes pass without a word",
         [](Lines& l) {
             // All visible fields are empty, so the channel is empty without a notice, and the
             // hidden texts on the line are not applied: the result is `before` with its visible
             // fields cleared.
             channelLine(l, 3) =
                 "CH003 |  |  |  |  |  |  |  |  |  |  | 启用 |  |  | 5 |  | 压扩 | ";
         },
         [](const model::Codeplug& read, const model::Codeplug& before) {
             model::Channel expected = before.channels.row(3);
             expected.clearVisible();
             EXPECT_TRUE(read.channels.row(3) == expected);
         }},
        {"no receive frequency but other fields: an empty channel",
         [](Lines& l) { channelLine(l, 3) = kNoReceiveFrequency; },
         [](const model::Codeplug& read, const model::Codeplug&) {
             // In kNoReceiveFrequency the bar stands at character 9 and the other fields hold
             // values, yet the channel ends as a default Channel with no hidden attribute kept,
             // and a notice is given.
             EXPECT_TRUE(read.channels.row(3) == model::Channel{});
         },
         "line 62: channel 3 has no receive frequency"},
        {"empty line empties all sixteen fields", [](Lines& l) { channelLine(l, 3).clear(); },
         [](const model::Codeplug& read, const model::Codeplug&) {
             // Unlike a blank at character 9, an empty line clears the hidden attributes as well,
             // and reports nothing.
             EXPECT_TRUE(read.channels.row(3) == model::Channel{});
         }},
        {"fewer bars leave the later fields empty",
         [](Lines& l) { channelLine(l, 3) = "CH003 | 435.12500 | D023I | 430.00000 | 低功率"; },
         [](const model::Codeplug& read, const model::Codeplug&) {
             // A field counts only when a bar closes it, so the trailing power word is not read;
             // every field the line lacks, hidden ones included, ends up default.
             model::Channel expected;
             setFieldFromText(expected, ChannelField::RxFreq, "435.12500");
             setFieldFromText(expected, ChannelField::RxTone, "D023I");
             setFieldFromText(expected, ChannelField::TxFreq, "430.00000");
             EXPECT_TRUE(read.channels.row(3) == expected);
         }},
        {"the character in front of a bar is dropped, counted in characters",
         [](Lines& l) { channelLine(l, 3) = "CH003 | 435.12500 | 高功率| 宽带 | "; },
         [](const model::Codeplug& read, const model::Codeplug&) {
             // The character before each bar is dropped, counted in characters rather than GBK
             // bytes: "高功率|" keeps 高功. The power and bandwidth words land in the second and third
             // fields, the receive tone and transmit frequency.
             model::Channel expected;
             setFieldFromText(expected, ChannelField::RxFreq, "435.12500");
             setFieldFromText(expected, ChannelField::RxTone, "高功");
             setFieldFromText(expected, ChannelField::TxFreq, "宽带");
             EXPECT_TRUE(read.channels.row(3) == expected);
         }},
        {"the channel number in the line is not used",
         [](Lines& l) { channelLine(l, 2) = channelLine(l, 1); },
         [](const model::Codeplug& read, const model::Codeplug&) {
             EXPECT_TRUE(read.channels.row(2) == read.channels.row(1));
         }},
        {"lines after channel 128 are ignored and counted",
         [](Lines& l) {
             l.push_back("CH129 | 999.00000 | ");
             l.push_back("");
             l.push_back("HM-3300 MEMORY CHANNEL");
         },
         [](const model::Codeplug& read, const model::Codeplug&) {
             EXPECT_EQ(fieldTextOf(read.channels.row(128), ChannelField::RxFreq), "446.00625");
         },
         "line 188: 3 lines after the last channel line are ignored"},
    };
    // Each case starts from `before` and a fresh copy of the lines, so no edit or read carries
    // over.
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(c.name);
        codeplug = before;
        Lines edited = lines;
        c.edit(edited);
        const auto error = read(gbk(join(edited)));
        ASSERT_FALSE(error) << error->message;
        c.check(codeplug, before);
        if (c.notice.empty()) {
            EXPECT_TRUE(notices.empty()) << notices.front().message;
        } else {
            ASSERT_EQ(notices.size(), 1u);
            // find(...) == 0 requires the expected text as a prefix; the notice may go on after
            // it.
            EXPECT_EQ(words::english(notices[0].message).find(c.notice), 0u) << notices[0].message;
        }
    }
}

TEST_F(CodeplugReader, AcceptsUtf8AndLfAndIgnoresWhatFollowsTheLastChannel) {
    // The plain GBK, CR LF read is the reference for every other form; channel 3's power word
    // shows that the Chinese text came through decoding.
    ASSERT_FALSE(read(gbk(join(lines))));
    const model::Codeplug expected = codeplug;
    ASSERT_TRUE(fieldTextOf(expected.channels.row(3), ChannelField::Power) == "低功率");

    std::string noFinalLineEnd = gbk(join(lines));
    // Drops the final CR LF, which is two bytes in either encoding.
    noFinalLineEnd.resize(noFinalLineEnd.size() - 2);
    const std::pair<const char*, std::string> forms[] = {
        {"UTF-8, CR LF", join(lines)},
        {"UTF-8, LF", join(lines, "\n")},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + join(lines)},
        {"GBK, LF", gbk(join(lines, "\n"))},
        {"GBK, no final line end", noFinalLineEnd},
        {"GBK, bytes of no encoding after line 187", gbk(join(lines)) + "CH129 \xFF\xFF | \r\n"},
    };
    for (const auto& [name, bytes] : forms) {
        codeplug = before;
        const auto error = read(bytes);
        ASSERT_FALSE(error) << name << ": " << error->message;
        EXPECT_TRUE(codeplug == expected) << name;
    }
}

TEST_F(CodeplugReader, WrongHeaderChangesNothing) {
    const std::string rest = join(Lines(lines.begin() + 1, lines.end()));
    // The first line must match exactly in case, spacing and length; an empty first line fails the
    // same way.
    for (const std::string header : {"hm-3300 memory channel", "HM-3300 MEMORY CHANNEL ",
                                     " HM-3300 MEMORY CHANNEL", "HM-3300 MEMORY", ""}) {
        const auto error = read(gbk(header + "\r\n" + rest));
        ASSERT_TRUE(error) << header;
        EXPECT_EQ(error->kind, ReadError::Kind::WrongHeader);
        EXPECT_NE(words::english(error->message).find("first line"), std::string::npos)
            << error->message;
        EXPECT_TRUE(codeplug == before) << header;
    }
    // Input with no bytes at all is also a wrong header.
    const auto empty = read("");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->kind, ReadError::Kind::WrongHeader);
}

// `line` is the 1-based file line the error must name, and `message` is text its English message
// must contain.
struct MalformedCase {
    std::function<void(Lines&)> edit;
    int line;
    std::string message;
};

TEST_F(CodeplugReader, MalformedValuesNameTheLineAndChangeNothing) {
    // Characters count from 1, so "Squelch x" has its value at character 9 and "APO " at 5. Some
    // values are checked on their first word ("1x", "99999999999"), others on the whole rest ("10
    // 0"), and control characters in the found text appear escaped. A shortened file fails at its
    // first missing line.
    const std::vector<MalformedCase> cases = {
        {[](Lines& l) { l[12] = "Squelch x"; }, 13,
         R"(line 13: "Squelch" expects a number at character 9, found "x")"},
        {[](Lines& l) { l[7] = "APO "; }, 8,
         R"(line 8: "APO" expects a number at character 5, found "")"},
        {[](Lines& l) { l[7] = "APO 1x 1H"; }, 8, R"(found "1x")"},
        {[](Lines& l) { l[56] = "Key Assignment 99999999999 x"; }, 57, "found \"99999999999\""},
        {[](Lines& l) { l[26] = "Digit Time abc"; }, 27,
         R"(line 27: "Digit Time" expects a number at character 12, found "abc")"},
        {[](Lines& l) { l[27] = "Digit Space 10 0"; }, 28, R"(found "10 0")"},
        {[](Lines& l) { l[28] = std::string("First Digit 1") + '\0' + "\x1B[2J"; }, 29,
         R"(found "1\x00\x1B[2J")"},
        {[](Lines& l) { l[49] = "Auto Reset "; }, 50, R"(found "")"},
        {[](Lines& l) { l.resize(40); }, 41,
         "line 41: the file ends before this line; a codeplug file has 187 lines, so this one "
         "was cut short"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.message);
        Lines edited = lines;
        edited[3] = "BAND_Rx 999-999MHz";  // read before the fault; must not be applied
        c.edit(edited);
        const auto error = read(gbk(join(edited)));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, ReadError::Kind::Malformed);
        EXPECT_EQ(error->line, c.line);
        EXPECT_NE(words::english(error->message).find(c.message), std::string::npos)
            << error->message;
        EXPECT_TRUE(codeplug == before);
    }
}

struct CutCase {
    const char* name;
    std::string bytes;
    // The file line the error must name.
    int line;
    bool inside;  // the message says the file ends inside the line, not before it
};

// A file cut short would leave the channels it lacks as they were, and a write would then
// erase them in the radio: it is refused, naming where it ends, and nothing changes.
TEST_F(CodeplugReader, FilesCutShortAreRefusedWithTheLine) {
    // The first `count` lines and `rest` of the next one.
    const auto cut = [this](std::size_t count, std::string_view rest = {}) {
        // The first `count` lines are whole, with their line ends, and `rest` is the next line's
        // text without one.
        return gbk(join(Lines(lines.begin(), lines.begin() + count)) + std::string(rest));
    };
    // Channel 128 is "CH128 | 446.00625 | ... | 0 | 0 | 禁用 | ".
    const std::string& last = lines[186];
    const CutCase cases[] = {
        {"the first 6000 bytes", gbk(join(lines)).substr(0, 6000), 147, true},
        {"10 channel lines", cut(69), 70, false},
        {"10 channel lines, the last without its line end", cut(68, lines[68]), 69, true},
        {"all lines but the last", cut(186), 187, false},
        {"inside the last line's last field", cut(186, last.substr(0, last.size() - 6)), 187, true},
        {"after a bar of the last line", cut(186, last.substr(0, last.size() - 9)), 187, true},
        {"between the last bar and its blank", cut(186, last.substr(0, last.size() - 1)), 187,
         true},
        {"inside the settings", cut(13, "TOT"), 14, true},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = read(c.bytes);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, ReadError::Kind::Malformed);
        EXPECT_EQ(error->line, c.line) << error->message;
        // The message tells whether the file stops before the line or inside it, and both forms
        // give the count of 187 lines.
        EXPECT_EQ(words::english(error->message),
                  "line " + std::to_string(c.line) + ": the file ends " +
                      (c.inside ? "inside this line; a codeplug file has 187 whole lines"
                                : "before this line; a codeplug file has 187 lines") +
                      ", so this one was cut short");
        EXPECT_TRUE(codeplug == before);
    }
}

TEST_F(CodeplugReader, BytesOfNoEncodingNameTheLine) {
    const std::string head = join(Lines(lines.begin(), lines.begin() + 29));
    const std::string tail = join(Lines(lines.begin() + 30, lines.end()));
    const std::string badLine = "Pretime \xFF\x80\r\n";
    const std::pair<const char*, std::string> files[] = {
        {"GBK", gbk(head) + badLine + gbk(tail)},
        {"UTF-8", head + badLine + tail},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + head + badLine + tail},
    };
    for (const auto& [name, bytes] : files) {
        const auto error = read(bytes);
        ASSERT_TRUE(error) << name;
        EXPECT_EQ(error->kind, ReadError::Kind::Malformed);
        EXPECT_EQ(error->line, 30) << name << ": " << error->message;
        EXPECT_TRUE(codeplug == before);
    }
}

TEST_F(CodeplugReader, OpenReportsTheFile) {
    testing::TemporaryFolder folder;
    const std::string missing = folder.file("missing.p46");
    // A path that does not exist and a folder both give CannotRead, and the message contains the
    // path.
    const auto cannotOpen = openCodeplug(missing, codeplug, builtinVocabulary(), notices);
    ASSERT_TRUE(cannotOpen);
    EXPECT_EQ(cannotOpen->kind, ReadError::Kind::CannotRead);
    EXPECT_NE(words::english(cannotOpen->message).find(missing), std::string::npos)
        << cannotOpen->message;

    const auto folderError =
        openCodeplug(folder.path().string(), codeplug, builtinVocabulary(), notices);
    ASSERT_TRUE(folderError);
    EXPECT_EQ(folderError->kind, ReadError::Kind::CannotRead);

    // No program writes into the FIFO: Open must not wait for one.
    const std::string fifo = folder.file("fifo.p46");
    // Opened with no writer, the FIFO yields no header, so the result is WrongHeader, not
    // CannotRead.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto fifoError = openCodeplug(fifo, codeplug, builtinVocabulary(), notices);
    ASSERT_TRUE(fifoError);
    EXPECT_EQ(fifoError->kind, ReadError::Kind::WrongHeader);

    const std::string bad = folder.file("bad.p46");
    lines[12] = "Squelch x";
    testing::writeBytes(bad, gbk(join(lines)));
    // A malformed file names both the line and the path, changes nothing and adds no notice.
    const auto malformed = openCodeplug(bad, codeplug, builtinVocabulary(), notices);
    ASSERT_TRUE(malformed);
    EXPECT_EQ(malformed->line, 13);
    EXPECT_NE(words::english(malformed->message).find(bad), std::string::npos)
        << malformed->message;
    EXPECT_TRUE(codeplug == before);
    EXPECT_TRUE(notices.empty());

    const std::string longer = folder.file("longer.p46");
    lines[12] = "Squelch 3";
    lines.insert(lines.end(), {"", "", ""});
    testing::writeBytes(longer, gbk(join(lines)));
    ASSERT_FALSE(openCodeplug(longer, codeplug, builtinVocabulary(), notices));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].line, 188);
    EXPECT_EQ(words::english(notices[0].message),
              "\"" + longer + "\": line 188: 3 lines after the last channel line are ignored");
}

}  // namespace
}  // namespace hm3300::file
