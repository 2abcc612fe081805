/*
 * Checks that the channel CSV export and import undo each other. Importing the sample's own export
 * changes nothing. Importing it into a cleared table rebuilds each channel from the carried fields
 * over new-channel defaults. Every pairing of receive and transmit tone kinds is written into the
 * seven tone columns in one fixed form and read back unchanged. importInto is the shared entry
 * point: it calls importChannelsCsv and records a failure if an error comes back.
 */
#include <gtest/gtest.h>

#include "csv/channel_csv.h"
#include "csv/csv_records.h"
#include "csv_fixture.h"
#include "support/channel_texts.h"
#include "words/message_text.h"

namespace hm3300::csv::test {
namespace {

using model::ChannelField;

// The fields a CSV row carries; the others are the channel's own.
constexpr ChannelField kCarried[] = {
    ChannelField::RxFreq,  ChannelField::TxFreq, ChannelField::RxTone, ChannelField::TxTone,
    ChannelField::RxCode,  ChannelField::TxCode, ChannelField::Power,  ChannelField::Bandwidth,
    ChannelField::ScanAdd, ChannelField::Alias,
};

// The result is returned even when import fails, because EXPECT_FALSE only records the failure.
// The streamed message is built only when the expectation fails, so error is dereferenced only
// when it holds a value.
CsvImport importInto(model::Codeplug& codeplug, const std::string& text) {
    CsvImport result;
    const auto error = importChannelsCsv(text, codeplug, result);
    EXPECT_FALSE(error) << error->message;
    return result;
}

TEST(ChannelCsvRoundTrip, ImportingTheExportChangesNoChannel) {
    model::Codeplug codeplug = sampleCodeplug();
    const model::Codeplug before = codeplug;
    const CsvImport result = importInto(codeplug, exportChannelsCsv(codeplug));
    // Twelve is the sample fixture's channel count. An empty report list means no row was rejected
    // or adjusted.
    EXPECT_EQ(result.imported, 12);
    EXPECT_TRUE(result.reports.empty());
    EXPECT_EQ(codeplug, before);
}

// Into empty rows the channels come back with what the CSV carries and the grid's
// defaults for the rest.
TEST(ChannelCsvRoundTrip, EmptiedChannelsComeBackWithWhatTheCsvCarries) {
    const model::Codeplug sample = sampleCodeplug();
    model::Codeplug codeplug = sample;
    codeplug.channels.clearAll();
    importInto(codeplug, exportChannelsCsv(sample));
    for (int number = 1; number <= model::ChannelTable::kRows; ++number) {
        const model::Channel& original = sample.channels.row(number);
        // A row that does not exist in the sample stays default-constructed, so the imported table
        // must leave that row empty too.
        model::Channel expected;
        if (original.exists()) {
            // Follows the order used to create a channel. The receive frequency is set first, then
            // the defaults are filled, then every carried field overwrites what the defaults put
            // there.
            setFieldFromText(expected, ChannelField::RxFreq,
                             fieldTextOf(original, ChannelField::RxFreq));
            expected.fillNewChannelDefaults();
            for (ChannelField field : kCarried) {
                setFieldFromText(expected, field, fieldTextOf(original, field));
            }
        }
        EXPECT_EQ(codeplug.channels.row(number), expected) << "channel " << number;
    }
}

// Columns is the expected comma-joined text of record fields 5 through 11, in the order named
// beside it.
struct TonePair {
    const char* rx;
    const char* tx;
    const char* columns;  // Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode
};

// Every pair of receive and transmit tone kinds, and one DCS code with two polarities.
constexpr TonePair kTonePairs[] = {
    {"禁用", "禁用", ",88.5,88.5,023,NN,023,Tone->Tone"},
    {"禁用", "67.0", "Tone,67.0,88.5,023,NN,023,Tone->Tone"},
    {"100.0", "100.0", "TSQL,88.5,100.0,023,NN,023,Tone->Tone"},
    {"D754I", "D754I", "DTCS,88.5,88.5,754,RR,023,Tone->Tone"},
    {"D023N", "D023I", "DTCS,88.5,88.5,023,RN,023,Tone->Tone"},
    {"100.0", "67.0", "Cross,67.0,100.0,023,NN,023,Tone->Tone"},
    {"D411I", "67.0", "Cross,67.0,88.5,023,NR,411,Tone->DTCS"},
    {"123.0", "D125I", "Cross,88.5,123.0,125,RN,023,DTCS->Tone"},
    {"141.3", "禁用", "Cross,88.5,141.3,023,NN,023,->Tone"},
    {"D065N", "禁用", "Cross,88.5,88.5,023,NN,065,->DTCS"},
    {"禁用", "D023I", "Cross,88.5,88.5,023,RN,023,DTCS->"},
    {"D411I", "D023N", "Cross,88.5,88.5,023,NR,411,DTCS->DTCS"},
};

// Joins fields 5 to 11 with commas and adds no comma before the first. For example,
// "Cross","67.0","100.0","023","NN","023","Tone->Tone" gives the string in the sixth table entry.
// The record must hold at least twelve fields.
std::string toneColumnsOf(const CsvRecord& record) {
    std::string columns;
    for (std::size_t i = 5; i <= 11; ++i) {
        columns += (i == 5 ? "" : ",") + record.fields[i];
    }
    return columns;
}

TEST(ChannelCsvRoundTrip, EveryTonePairIsWrittenInItsModeAndReadBackAsItWas) {
    model::Codeplug codeplug = sampleCodeplug();
    codeplug.channels.clearAll();
    const char* transmitFrequencies[] = {"430.00000", "435.00000", "440.00000"};
    for (std::size_t i = 0; i < std::size(kTonePairs); ++i) {
        model::Channel& channel = codeplug.channels.row(static_cast<int>(i) + 1);
        setFieldFromText(channel, ChannelField::RxFreq, "435.00000");
        channel.fillNewChannelDefaults();
        // Cycling i % 3 puts each tone row's transmit frequency below, equal to or above the 435
        // MHz receive frequency. For example, row 2 (i = 1) transmits on 435.00000.
        setFieldFromText(channel, ChannelField::TxFreq, transmitFrequencies[i % 3]);
        setFieldFromText(channel, ChannelField::RxTone, kTonePairs[i].rx);
        setFieldFromText(channel, ChannelField::TxTone, kTonePairs[i].tx);
    }
    const std::string text = exportChannelsCsv(codeplug);
    std::vector<CsvRecord> records;
    ASSERT_FALSE(parseCsvRecords(text, records));
    // The first record is the header row, so channel row i is records[i + 1].
    ASSERT_EQ(records.size(), std::size(kTonePairs) + 1);
    for (std::size_t i = 0; i < std::size(kTonePairs); ++i) {
        EXPECT_EQ(toneColumnsOf(records[i + 1]), kTonePairs[i].columns)
            << kTonePairs[i].rx << " " << kTonePairs[i].tx;
    }

    // Copying before clearing keeps everything outside the channel table identical, so only the
    // channels are compared.
    model::Codeplug imported = codeplug;
    imported.channels.clearAll();
    importInto(imported, text);
    EXPECT_EQ(imported.channels, codeplug.channels);
}

}  // namespace
}  // namespace hm3300::csv::test
