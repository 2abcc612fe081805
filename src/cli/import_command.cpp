/*
 * Runs the import command. It reads a CSV channel list whole, opens the codeplug in the language
 * its words are in, has the CSV importer set channels in it, reports skipped or changed rows on
 * stderr and saves the codeplug. Every check that can fail comes before the import, and the import
 * comes before the only write, so a failure up to the import leaves the output untouched. The exit
 * status tells a full import from one that skipped rows.
 */
#include <iostream>

#include "cli/arguments.h"
#include "cli/command.h"
#include "cli/command_context.h"
#include "cli/exit_status.h"
#include "csv/channel_csv.h"
#include "file/file_io.h"
#include "model/quoted_text.h"
#include "words/message_text.h"

namespace hm3300::cli {

namespace {

// Puts the count before the noun in the right number: rows(1) gives "1 row", while rows(0) and
// rows(3) give "0 rows" and "3 rows".
std::string rows(int count) {
    return std::to_string(count) + (count == 1 ? " row" : " rows");
}

// Everything goes to stderr, so stdout stays empty; the per-row warnings come first, then the
// totals.
void printReports(const std::string& csvName, const csv::CsvImport& result) {
    for (const csv::RowReport& report : result.reports) {
        std::cerr << "hm3300d-cli: warning: " << csvName << ": " << csv::describeRow(report)
                  << "\n";
    }
    // The totals line appears only when a row was skipped; with 5 imported and 2 skipped it reads
    // "5 rows imported, 2 rows skipped".
    if (const int skipped = result.skipped(); skipped > 0) {
        std::cerr << "hm3300d-cli: " << csvName << ": " << rows(result.imported) << " imported, "
                  << rows(skipped) << " skipped\n";
    }
    // Rows with a location outside 1-128 get a hint toward --renumber, which ignores Location; the
    // verb follows the count, "1 row names" but "2 rows name".
    if (result.outsideLocations > 0) {
        std::cerr << "hm3300d-cli: " << csvName << ": " << rows(result.outsideLocations)
                  << (result.outsideLocations == 1 ? " names" : " name")
                  << " a location outside 1-128; --renumber puts every row into the free "
                     "channels from channel 1 on\n";
    }
}

int importChannels(const Arguments& arguments, CommandContext& context) {
    const std::string& csvPath = arguments.positional()[0];
    const std::string& input = arguments.positional()[1];
    // Without -o the codeplug is saved over its input; an explicit empty -o value is refused below
    // rather than taken as a path.
    const std::string output = arguments.value("-o").value_or(input);
    if (output.empty()) {
        return usageError(importCommand(), "-o names no output file");
    }
    std::string bytes;
    // The CSV is read before the codeplug is opened, and only up to the importer's size limit, so
    // an unreadable or oversized list costs no codeplug read.
    if (const auto error = file::readWholeFile(csvPath, csv::kMaxChannelCsvSize, bytes)) {
        std::cerr << "hm3300d-cli: " << *error << "\n";
        return ExitStatus::FileError;
    }
    if (!context.openInItsLanguage(input)) {
        return ExitStatus::FileError;
    }
    const std::string csvName = model::quotedText(csvPath);
    csv::CsvImport result;
    const csv::Placement placement = arguments.has("--renumber") ? csv::Placement::IntoFreeChannels
                                                                 : csv::Placement::AtLocations;
    // On an error from the importer the command returns before save, so neither the input nor the
    // -o file is changed.
    if (const auto error = csv::importChannelsCsv(bytes, context.codeplug, result, placement)) {
        std::cerr << "hm3300d-cli: " << csvName << ": " << error->message
                  << "; nothing was written\n";
        return ExitStatus::FileError;
    }
    // Warnings are printed before saving, so they show even when the save then fails.
    printReports(csvName, result);
    if (!context.save(output)) {
        return ExitStatus::FileError;
    }
    // Skipped rows do not stop the save: the file is written with the rows that could be imported,
    // and the separate status lets a script notice the rest.
    return result.skipped() > 0 ? ExitStatus::RowsSkipped : ExitStatus::Success;
}

}  // namespace

const Command& importCommand() {
    // Built once, on the first call. The 2 is the count of file names, which runCommand checks
    // before importChannels runs, so positional()[0] and [1] exist there.
    static const Command command{
        "import",
        "set channels of a codeplug file from a CSV channel list",
        "Usage: hm3300d-cli import IN.csv FILE.p46 [-o OUT.p46] [--renumber]\n"
        "                          [--lang chinese|english|taiwan]\n"
        "\n"
        "Sets channels of FILE.p46 from the rows of IN.csv, a channel list in the CSV layout\n"
        "that `hm3300d-cli export` writes and the common open-source radio programmers read\n"
        "and write, and saves the file in place, or as OUT.p46 with -o. The file is written\n"
        "through a temporary file, in the language its words are in (--lang chooses another).\n"
        "\n"
        "The header line names the columns, in any order; it needs Location and Frequency,\n"
        "and a column it lacks is not carried: the channel keeps that value. Each row sets\n"
        "channel Location (1-128) as the window's channel editor would: frequencies are put\n"
        "on the 5 / 6.25 kHz raster, a new channel gets the window's defaults for what the\n"
        "CSV does not carry, a name is upper-cased and cut to six characters, and characters\n"
        "the radio cannot show are dropped from it (reported, as is a name that becomes the\n"
        "name of an earlier row). Channels no row names stay as they are.\n"
        "\n"
        "  --renumber    ignore Location: the rows that can be imported go, in their order,\n"
        "                into the channels without a receive frequency from channel 1 on;\n"
        "                a row finding no free channel left is reported and skipped\n"
        "\n"
        "A row that cannot be represented is reported on standard error with its line and\n"
        "location and skipped, and the other rows are imported: a location outside 1-128 or\n"
        "given twice, a frequency outside the receive ranges of band 1 and band 2 of the\n"
        "file, Duplex off, a tone the tone list lacks, a mode other than FM and NFM, a value\n"
        "that cannot be read.\n"
        "\n"
        "Exit status: 0 done, 2 usage, 3 a file cannot be read or written, or IN.csv has no\n"
        "usable header line or a broken quote, or the file's band cannot be read (nothing is\n"
        "written), 6 done, but some rows were skipped.\n",
        {"--lang", "-o"},
        {"--renumber"},
        2,
        "a CSV file and a codeplug file",
        importChannels,
    };
    return command;
}

}  // namespace hm3300::cli
