#pragma once
// The channel table as CSV, in the layout the widely used open-source radio programmers
// read and write: a header line naming the columns (csv/channel_columns.h), then one row
// per channel. Both directions work on text alone, without files, so the window, the
// command line and a fuzzer share them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/codeplug.h"
#include "model/message.h"

namespace hm3300::csv {

// The largest CSV file the program reads, far above a list of 128 channels.
inline constexpr std::size_t kMaxChannelCsvSize = 1 << 20;

// The header and one row per existing channel in channel order, each line ending in CR LF.
// Frequencies are MHz with six decimals, the transmit frequency is given by Duplex and
// Offset, the tones as csv/csv_tones.h describes, Mode FM (wide) or NFM (narrow), TStep the
// channel step in kHz, Skip "S" for a channel outside the scan list, Power High or Low.
std::string exportChannelsCsv(const model::Codeplug& codeplug);

// A row that was skipped, or imported with a change (a name cut to six characters).
struct RowReport {
    int line = 0;
    std::string location;  // the row's Location as written; empty when it has none
    model::Message problem;
    bool skipped = true;
    bool operator==(const RowReport&) const = default;
};

// "line 7, location 200: <problem>; the row is skipped"
model::Message describeRow(const RowReport& report);

struct CsvImport {
    int imported = 0;                // rows that set a channel
    std::vector<RowReport> reports;  // in line order
    // Rows skipped because their Location is no channel number from 1 to 128: importing
    // into the free channels instead would take them.
    int outsideLocations = 0;
    int skipped() const;
};

// Where the rows go: to the channels their Location names, or, one after the other in
// their order, to the channels without a receive frequency from channel 1 on.
enum class Placement { AtLocations, IntoFreeChannels };

// Why nothing was imported: the text is not CSV, its header lacks Location or Frequency or
// names a column twice, or the band being edited cannot be read. Names the line.
struct CsvImportError {
    model::Message message;
};

// Sets the channels the rows of `bytes` name, as the channel editor would:
// - Location 1 to 128 names the channel; channels no row names stay as they are, and a
//   location given twice is reported the second time. Placed into free channels, the rows
//   ignore Location, and a row finding no free channel left is reported;
// - Frequency is normalised as in the grid, but a receive or transmit frequency outside
//   the receive ranges of band 1 and band 2 is reported instead of moved into a band;
// - Duplex "" is transmit on the receive frequency, "+" and "-" add or subtract Offset,
//   "split" makes Offset the transmit frequency; "off" cannot be represented;
// - Mode FM or NFM; Skip "" or "S"; Power with "low" in it or below 2 W is low;
// - Name is filtered and upper-cased as the alias editor does: a name with characters the
//   radio cannot show, or a longer one cut to six characters, is reported, and so is a
//   name that becomes that of an earlier row whose name differed;
// - a column the header lacks is not carried: the channel keeps that value. A new channel
//   gets the grid's defaults for everything the CSV does not carry.
// Words are taken in any case, with blanks around them. A row that cannot be represented is
// reported in `result` and skipped; the others are imported. On an error `codeplug` and
// `result` are left as they were.
std::optional<CsvImportError> importChannelsCsv(std::string_view bytes, model::Codeplug& codeplug,
                                                CsvImport& result,
                                                Placement placement = Placement::AtLocations);

}  // namespace hm3300::csv
