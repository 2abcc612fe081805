/*
 * Checks `importChannelsCsv`, which reads a CSV channel list laid out by its header line into a
 * codeplug and fills a `CsvImport` with the count of imported rows and one report per row that was
 * changed or skipped. A row that cannot be represented is skipped and reported by its line, and
 * any channel it names stays as it was. A row whose name must change is still imported, with a
 * report. A file that cannot be read at all returns an error and leaves both the codeplug and the
 * result as they were. Expected channels are built with `newChannel`, the way the grid makes a new
 * channel.
 */
#include <gtest/gtest.h>

#include "csv/channel_csv.h"
#include "csv_fixture.h"
#include "support/channel_texts.h"
#include "words/message_text.h"

namespace hm3300::csv::test {
namespace {

using model::ChannelField;
using words::ValueKind;

// The eleven columns that set frequencies and tones. A row under this header must hold eleven
// fields.
constexpr const char* kToneHeader =
    "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
    "CrossMode\r\n";
// The columns that set name, bandwidth, scan and power.
constexpr const char* kOtherHeader = "Location,Name,Frequency,Mode,Skip,Power\r\n";

// `problem` is a piece of the English report, matched anywhere in it, so a case gives only the
// words that tell it apart.
struct BadRow {
    const char* row;
    const char* problem;
};

// A new channel as the grid makes it, then with the fields a CSV row sets.
model::Channel newChannel(const char* rx, const char* tx, const char* rxTone, const char* txTone) {
    model::Channel channel;
    setFieldFromText(channel, ChannelField::RxFreq, rx);
    // Defaults are filled after the receive frequency and before the transmit frequency and tones.
    // Because of this order, the fields a row sets are not overwritten by defaults.
    channel.fillNewChannelDefaults();
    setFieldFromText(channel, ChannelField::TxFreq, tx);
    setFieldFromText(channel, ChannelField::RxTone, rxTone);
    setFieldFromText(channel, ChannelField::TxTone, txTone);
    return channel;
}

template <typename Row>
std::string csvOf(const char* header, const std::vector<Row>& rows) {
    std::string text = header;
    for (const Row& row : rows) {
        text += std::string(row.row) + "\r\n";
    }
    return text;
}

// Imports the rows of bad cases into the sample: each is reported by its line, with its
// problem, and skipped; no channel changes.
void expectSkipped(const char* header, const std::vector<BadRow>& rows) {
    model::Codeplug codeplug = sampleCodeplug();
    // A copy taken before the import, so the codeplug can be checked to be unchanged after it.
    const model::Codeplug before = codeplug;
    CsvImport result;
    // A false result means the file was read; the bad rows show up only in `result`.
    ASSERT_FALSE(importChannelsCsv(csvOf(header, rows), codeplug, result));
    EXPECT_EQ(result.imported, 0);
    ASSERT_EQ(result.reports.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowReport& report = result.reports[i];
        EXPECT_EQ(report.line, static_cast<int>(i) + 2) << rows[i].row;
        EXPECT_TRUE(report.skipped) << rows[i].row;
        EXPECT_NE(words::english(report.problem).find(rows[i].problem), std::string::npos)
            << rows[i].row << ": " << report.problem;
    }
    EXPECT_EQ(codeplug, before);
}

// A row with the grid texts expected for its receive frequency, transmit frequency and two tones.
struct ToneRow {
    const char* row;
    const char* rx;
    const char* tx;
    const char* rxTone;
    const char* txTone;
};

// The sample edits against 400-470MHz with the 6.25 kHz step.
TEST(ChannelCsvImport, EveryDuplexToneAndCrossModeSetsItsFrequenciesAndTones) {
    // Traced from the rows below. Duplex "+" with offset 5 puts 435 on transmit 440. Tone mode
    // "Tone" sends rToneFreq and receives no tone, while "TSQL" uses cToneFreq both ways. In Cross
    // Tone->Tone, rToneFreq 88.5 transmits and cToneFreq 100.0 receives. DtcsCode transmits and
    // RxDtcsCode receives, and the polarity's first letter is the transmit one: "NR" with 023 and
    // 411 gives transmit D023N and receive D411I. With no tone mode, as on location 20, CrossMode
    // sets nothing. The offset row traces to 439.075000 − 7.606250 = 431.46875.
    const std::vector<ToneRow> rows{
        {"20,435.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone", "435.00000", "435.00000",
         "禁用", "禁用"},
        {"21,435.000000,+,5.000000,Tone,88.5,100.0,023,NN,023,", "435.00000", "440.00000", "禁用",
         "88.5"},
        {"22,435.0001,-,5,TSQL,88.5,100.0,023,NN,023,", "435.00500", "430.00500", "100.0", "100.0"},
        {"23,446.00625,split,446.1,DTCS,,,754,RN,,", "446.00625", "446.10000", "D754N", "D754I"},
        {"24,435,,,Cross,88.5,100.0,023,NN,023,Tone->Tone", "435.00000", "435.00000", "100.0",
         "88.5"},
        {"25,435,,,Cross,67.0,,,NR,411,Tone->DTCS", "435.00000", "435.00000", "D411I", "67.0"},
        {"26,435,,,Cross,,123.0,125,RN,,DTCS->Tone", "435.00000", "435.00000", "123.0", "D125I"},
        {"27,435,,,Cross,,141.3,,,,->Tone", "435.00000", "435.00000", "141.3", "禁用"},
        {"28,435,,,Cross,,,,NN,065,->DTCS", "435.00000", "435.00000", "D065N", "禁用"},
        {"29,435,,,Cross,,,023,RN,,DTCS->", "435.00000", "435.00000", "禁用", "D023I"},
        {"30,435,,,Cross,,,023,NR,411,DTCS->DTCS", "435.00000", "435.00000", "D411I", "D023N"},
        // Words in any case, blanks around values, both band limits inside the band.
        {"031, 470 ,SPLIT, 400 ,cross,,, 23 ,nr,,dtcs->", "470.00000", "400.00000", "禁用",
         "D023N"},
        // The offset counts to the hertz, though the editor reads only whole 100 Hz.
        {"32,439.075000,-,7.606250,,,,,,,", "439.07500", "431.46875", "禁用", "禁用"},
    };
    model::Codeplug codeplug = sampleCodeplug();
    model::Codeplug expected = codeplug;
    for (const ToneRow& row : rows) {
        // `stoi` reads the leading Location field of the row.
        const int location = std::stoi(row.row);
        expected.channels.row(location) = newChannel(row.rx, row.tx, row.rxTone, row.txTone);
    }
    CsvImport result;
    ASSERT_FALSE(importChannelsCsv(csvOf(kToneHeader, rows), codeplug, result));
    EXPECT_EQ(result.imported, static_cast<int>(rows.size()));
    // The streamed report is built only when the check fails, so `front()` is never called on an
    // empty list.
    EXPECT_TRUE(result.reports.empty()) << describeRow(result.reports.front());
    // Channels are compared one by one first, so a failure names the channel before the whole
    // codeplug is compared.
    for (int number = 20; number <= 32; ++number) {
        EXPECT_EQ(codeplug.channels.row(number), expected.channels.row(number)) << number;
    }
    EXPECT_EQ(codeplug, expected);
}

TEST(ChannelCsvImport, RowsWhoseLocationFrequencyOrTonesCannotBeRepresentedAreSkipped) {
    // Transmit frequencies are checked against the receive ranges too: 435 + 40 gives 475, which
    // is rejected. The second location 40 is refused even though the first row with it was
    // skipped. The band limits are 400-470 and 136-174, so 399.999 and 135.9 fall outside.
    // Locations run from 1 to 128, and a short row is reported by its field count.
    expectSkipped(
        kToneHeader,
        {
            {"40,abc,,,,,,,,,", "Frequency \"abc\" is not a frequency in MHz"},
            {"40,435,,,,,,,,,", "location 40 was given before, on line 2"},
            {"41,480,,,,,,,,,",
             "receive frequency 480.000000 MHz lies in no receive range (400-470MHz and "
             "136-174MHz)"},
            {"42,399.999,,,,,,,,,", "receive frequency 399.999000 MHz lies in no receive range"},
            {"43,435,+,40,,,,,,,", "transmit frequency 475.000000 MHz lies in no receive range"},
            {"39,135.9,,,,,,,,,", "receive frequency 135.900000 MHz lies in no receive range"},
            {"44,435,-,,,,,,,,", "Offset \"\" is not a frequency in MHz"},
            {"45,435,off,0,,,,,,,", "Duplex \"off\" (transmit disabled) cannot be represented"},
            {"46,435,x,0,,,,,,,", "Duplex \"x\" is not nothing, +, -, split or off"},
            {"47,435,,,DTCS-R,,,,,,", "Tone \"DTCS-R\" is not a tone mode"},
            {"48,435,,,Cross,,,,,,Tone->", "CrossMode \"Tone->\" is not a cross mode"},
            {"49,435,,,TSQL,88.5,88.6,,,,", "cToneFreq \"88.6\" is not a CTCSS tone"},
            {"50,435,,,Tone,,,,,,", "rToneFreq \"\" is not a CTCSS tone"},
            {"51,435,,,DTCS,,,999,NN,,", "DtcsCode \"999\" is not a DCS code"},
            {"52,435,,,DTCS,,,023,NX,,", "DtcsPolarity \"NX\" is not two letters N or R"},
            {"53,435,,,Cross,,,,NN,018,->DTCS", "RxDtcsCode \"018\" is not a DCS code"},
            {"0,435,,,,,,,,,", "Location \"0\" is not a channel number from 1 to 128"},
            {"129,435,,,,,,,,,", "Location \"129\" is not a channel number"},
            {"x,435,,,,,,,,,", "Location \"x\" is not a channel number"},
            {",435,,,,,,,,,", "Location \"\" is not a channel number"},
            {"54,435", "the row has 2 fields where the header has 11"},
        });
}

// The expected name and the `ValueKind` words for three fields, turned into the grid's Chinese
// texts by `chineseTexts()`.
struct OtherRow {
    const char* row;
    const char* alias;
    ValueKind bandwidth;
    ValueKind scanAdd;
    ValueKind power;
};

TEST(ChannelCsvImport, NameModeSkipAndPowerSetTheirFields) {
    // Names are upper-cased and lose characters the radio cannot show: "rpt-a!" keeps the hyphen
    // and drops "!", and the quoted comma of "ab,cd" is dropped. Names longer than six characters
    // are cut. Mode "FM" is wide and "nfm" narrow, and Skip "S" clears scan add. For power, "low
    // power", 0.5 W, 1.9 W and a bare 1 read Low, while 2 W, 10 W, an empty field and "Mid" read
    // High.
    const std::vector<OtherRow> rows{
        {"60,rpt-a!,435,FM,,High", "RPT-A", ValueKind::Wide, ValueKind::On, ValueKind::High},
        {"61,\"ab,cd\",435,nfm,s,Low", "ABCD", ValueKind::Narrow, ValueKind::Off, ValueKind::Low},
        {"62,,435,FM,,low power", "", ValueKind::Wide, ValueKind::On, ValueKind::Low},
        {"63,,435,FM,,0.5W", "", ValueKind::Wide, ValueKind::On, ValueKind::Low},
        {"64,,435,FM,,1.9 W", "", ValueKind::Wide, ValueKind::On, ValueKind::Low},
        {"65,,435,FM,,1", "", ValueKind::Wide, ValueKind::On, ValueKind::Low},
        {"66,,435,FM,,2W", "", ValueKind::Wide, ValueKind::On, ValueKind::High},
        {"67,,435,FM,,10W", "", ValueKind::Wide, ValueKind::On, ValueKind::High},
        {"68,,435,FM,,", "", ValueKind::Wide, ValueKind::On, ValueKind::High},
        {"69,,435,FM,,Mid", "", ValueKind::Wide, ValueKind::On, ValueKind::High},
        {"70,repeater1,435,FM,,High", "REPEAT", ValueKind::Wide, ValueKind::On, ValueKind::High},
    };
    model::Codeplug codeplug = sampleCodeplug();
    CsvImport result;
    ASSERT_FALSE(importChannelsCsv(csvOf(kOtherHeader, rows), codeplug, result));
    EXPECT_EQ(result.imported, static_cast<int>(rows.size()));
    for (const OtherRow& row : rows) {
        // Every row reads 435 with no duplex and no tones, so only the four row fields differ from
        // this base.
        model::Channel expected = newChannel("435.00000", "435.00000", "禁用", "禁用");
        setFieldFromText(expected, ChannelField::Alias, row.alias);
        setFieldFromText(expected, ChannelField::Bandwidth, chineseTexts().word(row.bandwidth));
        setFieldFromText(expected, ChannelField::ScanAdd, chineseTexts().word(row.scanAdd));
        setFieldFromText(expected, ChannelField::Power, chineseTexts().word(row.power));
        EXPECT_EQ(codeplug.channels.row(std::stoi(row.row)), expected) << row.row;
    }
    std::vector<std::string> reports;
    for (const RowReport& report : result.reports) {
        reports.push_back(words::english(describeRow(report)));
    }
    // Only the three rows whose names changed are reported; rows 62 to 69 leave no report.
    EXPECT_EQ(reports,
              (std::vector<std::string>{
                  "line 2, location 60: Name \"rpt-a!\" has characters the radio cannot show; it "
                  "becomes \"RPT-A\"",
                  "line 3, location 61: Name \"ab,cd\" has characters the radio cannot show; it "
                  "becomes \"ABCD\"",
                  "line 12, location 70: Name \"repeater1\" is cut to \"REPEAT\", six characters",
              }));
}

// Characters beyond what the radio's display shows, those GBK cannot hold among them, are
// dropped from a name, and the row says so; the codeplug can be saved and written.
TEST(ChannelCsvImport, NamesKeepWhatTheRadioCanShowAndCollisionsAreReported) {
    // Names in the file differ but reduce to the same alias here. Each collision is reported
    // against the first row that produced the name, and each row is still imported.
    model::Codeplug codeplug = sampleCodeplug();
    CsvImport result;
    ASSERT_FALSE(
        importChannelsCsv("Location,Name,Frequency\r\n"
                          "80,中文ab,435\r\n"
                          "81,straße,435\r\n"
                          "82,½ 2 \xF0\x9F\x98\x80,435\r\n"
                          "83,Repeater1,435\r\n"
                          "84,repeater2,435\r\n"
                          "85,Repeat,435\r\n"
                          "86,Repeater1,435\r\n",
                          codeplug, result));
    EXPECT_EQ(result.imported, 7);
    std::vector<std::string> reports;
    for (const RowReport& report : result.reports) {
        reports.push_back(words::english(describeRow(report)));
    }
    const std::string cut = "is cut to \"REPEAT\", six characters";
    EXPECT_EQ(reports,
              (std::vector<std::string>{
                  "line 2, location 80: Name \"中文ab\" has characters the radio cannot show; it "
                  "becomes \"AB\"",
                  "line 3, location 81: Name \"straße\" has characters the radio cannot show; it "
                  "becomes \"STRAE\"",
                  "line 4, location 82: Name \"½ 2 \xF0\x9F\x98\x80\" has characters the radio "
                  "cannot show; it becomes \" 2 \"",
                  "line 5, location 83: Name \"Repeater1\" " + cut,
                  "line 6, location 84: Name \"repeater2\" " + cut,
                  "line 6, location 84: Name \"repeater2\" becomes \"REPEAT\", the same name as "
                  "on line 5",
                  "line 7, location 85: Name \"Repeat\" becomes \"REPEAT\", the same name as on "
                  "line 5",
                  "line 8, location 86: Name \"Repeater1\" " + cut,
              }));
    // The Chinese characters of "中文ab" are gone from the stored alias.
    EXPECT_EQ(fieldTextOf(codeplug.channels.row(80), ChannelField::Alias), "AB");
    model::Message problem;
    // The imported names pass the file encoder; any problem it gives is printed on failure.
    EXPECT_TRUE(file::encodeCodeplugFile(codeplug, words::LanguagePack::builtin(), problem))
        << problem;
}

// A list exported for another radio often holds channels of band 2, which the radio has too.
TEST(ChannelCsvImport, RowsInsideBandTwoAreImportedLikeRowsOfBandOne) {
    model::Codeplug codeplug = sampleCodeplug();  // band 2 receives 136-174 MHz
    model::Codeplug expected = codeplug;
    // 147.0062 comes in as 147.00625, and the 0.6 MHz offset gives 147.60625.
    expected.channels.row(20) = newChannel("147.00625", "147.60625", "禁用", "禁用");
    // Both ends are taken: 174 is band 2's upper limit, and 400, band 1's lower limit, is taken as
    // the split transmit frequency.
    expected.channels.row(21) = newChannel("174.00000", "400.00000", "禁用", "禁用");
    CsvImport result;
    ASSERT_FALSE(
        importChannelsCsv("Location,Frequency,Duplex,Offset\r\n20,147.0062,+,0.6\r\n"
                          "21,174,split,400\r\n",
                          codeplug, result));
    EXPECT_EQ(result.imported, 2);
    EXPECT_TRUE(result.reports.empty());
    EXPECT_EQ(codeplug, expected);

    // Without a band 2 range chosen, only band 1 takes channels.
    codeplug = sampleCodeplug();
    // With no receive range chosen for band 2, 147 is refused, and the report lists only the band
    // 1 range.
    codeplug.bands[model::BandListId::BAND_Rx1].selected = -1;
    ASSERT_FALSE(importChannelsCsv("Location,Frequency\r\n20,147\r\n", codeplug, result));
    ASSERT_EQ(result.reports.size(), 1u);
    EXPECT_EQ(words::english(result.reports[0].problem),
              "receive frequency 147.000000 MHz lies in no receive range (400-470MHz)");
}

TEST(ChannelCsvImport, RowsOutsideOneTo128AreCountedAndGoIntoFreeChannelsWhenAsked) {
    // The rows are 200, 5, 0 (also AM), 300, 5 again and x. Only the first 5 is imported. Four
    // rows lie outside 1 to 128; the second 5 is skipped as a repeated location and is not counted
    // among them.
    const std::string csv =
        "Location,Frequency,Mode\r\n200,435,FM\r\n5,436,FM\r\n0,437,AM\r\n300,438,FM\r\n"
        "5,439,FM\r\nx,440,FM\r\n";
    model::Codeplug atLocations = sampleCodeplug();
    CsvImport result;
    ASSERT_FALSE(importChannelsCsv(csv, atLocations, result));
    EXPECT_EQ(result.imported, 1);
    EXPECT_EQ(result.skipped(), 5);
    EXPECT_EQ(result.outsideLocations, 4) << "200, 0, 300 and x; not the second 5";

    // Channels 1-12 of the sample are taken; 13, 14, ... are free.
    model::Codeplug renumbered = sampleCodeplug();
    model::Codeplug expected = renumbered;
    const char* frequencies[] = {"435.00000", "436.00000", "438.00000", "439.00000", "440.00000"};
    for (int i = 0; i < 5; ++i) {
        expected.channels.row(13 + i) = newChannel(frequencies[i], frequencies[i], "禁用", "禁用");
    }
    // With free channels asked for, every row that can be represented goes into the next free
    // channel in file order, including the row for location 5. That gives 435, 436, 438, 439 and
    // 440 on 13 to 17, while channel 5 keeps its sample content. The AM row is still skipped, and
    // this import's reports replace those of the previous call.
    ASSERT_FALSE(importChannelsCsv(csv, renumbered, result, Placement::IntoFreeChannels));
    EXPECT_EQ(result.imported, 5);
    ASSERT_EQ(result.reports.size(), 1u);
    EXPECT_EQ(words::english(describeRow(result.reports[0])),
              "line 4, location 0: Mode \"AM\" cannot be represented: this radio has FM (wide) "
              "and NFM (narrow); the row is skipped");
    EXPECT_EQ(renumbered, expected);

    // Rows that find no free channel are reported.
    model::Codeplug full = sampleCodeplug();
    // Channels 13 to 127 are filled, leaving only 128 free. The first row that can be represented
    // takes it, and the four after it report that no free channel is left.
    for (int number = 13; number <= 127; ++number) {
        full.channels.row(number) = newChannel("400.00000", "400.00000", "禁用", "禁用");
    }
    ASSERT_FALSE(importChannelsCsv(csv, full, result, Placement::IntoFreeChannels));
    EXPECT_EQ(result.imported, 1);
    EXPECT_EQ(fieldTextOf(full.channels.row(128), ChannelField::RxFreq), "435.00000");
    EXPECT_EQ(result.skipped(), 5);
    EXPECT_EQ(words::english(describeRow(result.reports.back())),
              "line 7, location x: no free channel is left for the row; the row is skipped");
}

TEST(ChannelCsvImport, RowsWhoseModeSkipOrNameCannotBeRepresentedAreSkipped) {
    // An empty Mode is refused, unlike an empty Power. A Name whose bytes are not UTF-8 skips the
    // row.
    expectSkipped(kOtherHeader,
                  {
                      {"71,AM,435,AM,,High", "Mode \"AM\" cannot be represented"},
                      {"72,,435,DV,,High", "Mode \"DV\" cannot be represented"},
                      {"73,,435,,,High", "Mode \"\" cannot be represented"},
                      {"74,,435,FM,P,High", "Skip \"P\" is not nothing (scanned) or S (skipped)"},
                      {"75,\xFF\xFE,435,FM,,High", "Name is not UTF-8 text"},
                  });
}

TEST(ChannelCsvImport, AReportNamesLineAndLocationAndSaysWhatBecameOfTheRow) {
    // A report is given as its line, location text, problem and whether the row was skipped. An
    // empty location leaves out ", location", a skipped row adds "; the row is skipped", and a
    // control byte in the location is shown escaped.
    EXPECT_EQ(words::english(describeRow({5, "200", "Location \"200\" is wrong", true})),
              "line 5, location 200: Location \"200\" is wrong; the row is skipped");
    EXPECT_EQ(words::english(describeRow({3, "", "Location \"\" is wrong", true})),
              "line 3: Location \"\" is wrong; the row is skipped");
    EXPECT_EQ(words::english(describeRow({4, "1\x1B", "cut", false})),
              "line 4, location 1\\x1B: cut");
}

// Columns in any order, a column of another program, a byte order mark, blank lines and a
// spreadsheet's empty row.
TEST(ChannelCsvImport, ColumnsTheHeaderLacksAreNotCarried) {
    // Header names are matched without regard to case or surrounding blanks, and the unknown
    // column "Extra" is ignored. The byte order mark, the blank line and the row of empty fields
    // are passed over, and the last line may end in LF alone. Channel 4 takes only the new receive
    // frequency and keeps its other fields, while the new channel 30 starts from the grid's
    // defaults.
    model::Codeplug codeplug = sampleCodeplug();
    model::Codeplug expected = codeplug;
    setFieldFromText(expected.channels.row(4), ChannelField::RxFreq, "439.00000");
    expected.channels.row(30) = newChannel("435.00000", "435.00000", "禁用", "禁用");
    CsvImport result;
    ASSERT_FALSE(
        importChannelsCsv("\xEF\xBB\xBF"
                          "Frequency,Extra, location \r\n439,x,4\r\n\r\n,,\r\n435,,30\n",
                          codeplug, result));
    EXPECT_EQ(result.imported, 2);
    EXPECT_TRUE(result.reports.empty());
    EXPECT_EQ(codeplug, expected);
}

TEST(ChannelCsvImport, AFileThatCannotBeReadImportsNothing) {
    const std::pair<std::string, const char*> cases[] = {
        {"",
         "the file holds no header line; a channel list starts with the line "
         "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
         "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,"
         "RPT2CALL,DVCODE"},
        {"\r\n\r\nName,Frequency\r\n1,435\r\n", "line 3: the header lacks Location; a channel"},
        {"Location,Name\r\n", "line 1: the header lacks Frequency;"},
        {"Name\r\n", "line 1: the header lacks Location and Frequency;"},
        {"Location,Frequency,location\r\n", "line 1: the header names the column Location twice"},
        {"Location,Frequency\r\n1,435\r\n2,\"435\r\n3,435\r\n",
         "line 3, field 2: the quoted field is never closed"},
    };
    for (const auto& [text, message] : cases) {
        model::Codeplug codeplug = sampleCodeplug();
        const model::Codeplug before = codeplug;
        // The result is filled beforehand to show that a failed import leaves the count and
        // reports as they were.
        CsvImport result{7, {{1, "1", "kept", true}}};
        // The returned error is empty when the file was read and otherwise holds a message.
        const auto error = importChannelsCsv(text, codeplug, result);
        ASSERT_TRUE(error) << text;
        EXPECT_TRUE(words::english(error->message).starts_with(message)) << error->message;
        EXPECT_EQ(codeplug, before);
        EXPECT_EQ(result.imported, 7);
        EXPECT_EQ(result.reports.size(), 1u);
    }
}

TEST(ChannelCsvImport, AnUnreadableBandImportsNothing) {
    model::Codeplug codeplug = sampleCodeplug();
    // A band whose text is not a frequency range fails the whole import, even with no rows to
    // read.
    model::selectOrAddBand(codeplug.bands[model::BandListId::BAND_Rx], "4OO-470MHz");
    const model::Codeplug before = codeplug;
    CsvImport result;
    const auto error = importChannelsCsv("Location,Frequency\r\n", codeplug, result);
    ASSERT_TRUE(error);
    EXPECT_EQ(words::english(error->message),
              "the band \"4OO-470MHz\" cannot be read as a frequency range such as 400-470MHz");
    EXPECT_EQ(codeplug, before);
}

}  // namespace
}  // namespace hm3300::csv::test
