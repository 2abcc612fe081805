/*
 * Reads channel rows from CSV text into a copy of the codeplug. importChannelsCsv parses the
 * records, lets Header map column names to positions and reject a repeated or missing required
 * column, builds RowRules from the band ranges, then feeds each later record to RowImport.
 * RowImport picks each row's channel from its Location or from a stack of free channels, applies
 * the update, and records skipped or changed rows in the result. The caller's codeplug and result
 * are assigned only at the end, so an error leaves both untouched.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include "csv/channel_columns.h"
#include "csv/channel_csv.h"
#include "csv/channel_row.h"
#include "csv/csv_records.h"
#include "csv/csv_values.h"
#include "model/quoted_text.h"
#include "model/text_ids.h"

namespace hm3300::csv {

namespace {

namespace TextId = model::TextId;
using model::Message;

// Header::read fails when either of these is absent, whatever other columns are present.
constexpr std::array<Column, 2> kRequiredColumns{Column::Location, Column::Frequency};

// `what` went wrong on `line`.
Message atLine(int line, Message what) {
    // The line number is the first argument, so every header error names where it was found.
    return {TextId::AtLine, {std::to_string(line), std::move(what)}};
}

// "Location,Name,...,DVCODE"
std::string expectedHeader() {
    std::string header;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        // A comma before each name but the first, giving all column names in Column order.
        header += (i == 0 ? "" : ",") + std::string(columnName(static_cast<Column>(i)));
    }
    return header;
}

// Where each column stands in the rows, as the header line says.
class Header {
public:
    static std::optional<Header> read(const CsvRecord& record, Message& error) {
        Header header;
        // The field count is kept so a row with more or fewer fields can be skipped later.
        header.size_ = record.fields.size();
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            const auto column = columnNamed(record.fields[i]);
            if (!column) {
                continue;  // a column of another program
            }
            auto& index = header.indexes_[static_cast<std::size_t>(*column)];
            // A second field naming an already mapped column fails the whole header.
            if (index) {
                error =
                    atLine(record.line, {TextId::ColumnTwice, {std::string(columnName(*column))}});
                return std::nullopt;
            }
            index = i;
        }
        // Collects the absent required columns into one message: one name alone, or both joined
        // with BothOf when the header has neither.
        Message missing;
        for (const Column column : kRequiredColumns) {
            if (!header.has(column)) {
                const std::string name(columnName(column));
                missing = missing.empty() ? Message(name)
                                          : Message(TextId::BothOf, {std::move(missing), name});
            }
        }
        if (!missing.empty()) {
            // The error carries the full expected header as the layout to follow.
            error =
                atLine(record.line, {TextId::HeaderLacks, {std::move(missing), expectedHeader()}});
            return std::nullopt;
        }
        return header;
    }

    bool has(Column column) const { return indexes_[static_cast<std::size_t>(column)].has_value(); }
    std::size_t size() const { return size_; }

    // The set of mapped columns becomes the carried set in RowRules, so a column the file leaves
    // out is not written to a channel.
    std::bitset<kColumnCount> columns() const {
        std::bitset<kColumnCount> present;
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            present[i] = indexes_[i].has_value();
        }
        return present;
    }

    // The record's values by column; a column the header lacks, or a field the record
    // lacks, reads as empty.
    ColumnValues values(const CsvRecord& record) const {
        ColumnValues values;
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            // A short record leaves its missing columns empty here; placedRow still skips it for
            // its field count.
            if (indexes_[i] && *indexes_[i] < record.fields.size()) {
                values[static_cast<Column>(i)] = record.fields[*indexes_[i]];
            }
        }
        return values;
    }

private:
    std::array<std::optional<std::size_t>, kColumnCount> indexes_{};
    std::size_t size_ = 0;
};

// A row of empty fields, as spreadsheets leave where rows were deleted: a blank line.
bool holdsNothing(const CsvRecord& record) {
    for (const std::string& field : record.fields) {
        // Blanks around a value do not count, so a row of spaces is also nothing.
        if (!trimmed(field).empty()) {
            return false;
        }
    }
    return true;
}

std::optional<int> locationOf(std::string_view text) {
    text = trimmed(text);
    int number = 0;
    // The whole trimmed text must be consumed: "12a" stops at 'a' and is rejected, as is 0, a
    // number above kRows, an overflow or an empty text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || number < 1 ||
        number > model::ChannelTable::kRows) {
        return std::nullopt;
    }
    return number;
}

// Imports the rows after the header one by one into `codeplug`.
class RowImport {
public:
    RowImport(const Header& header, RowRules rules, Placement placement, model::Codeplug& codeplug,
              CsvImport& result)
        : header_(header),
          rules_(std::move(rules)),
          placement_(placement),
          codeplug_(codeplug),
          result_(result) {
        // Pushed from the highest number down, so back() is the lowest free channel: free 3, 5, 9
        // are stored as 9, 5, 3 and taken 3, then 5, then 9.
        for (int number = model::ChannelTable::kRows; number >= 1; --number) {
            if (!codeplug.channels.row(number).exists()) {
                freeChannels_.push_back(number);
            }
        }
    }

    void importRow(const CsvRecord& record) {
        // A blank record gets no report and takes no free channel.
        if (holdsNothing(record)) {
            return;
        }
        const ColumnValues row = header_.values(record);
        // The report starts as a skip and is flipped only once the row is applied.
        RowReport report{record.line, std::string(trimmed(row[Column::Location])), {}, true};
        auto placed = placedRow(record, row, report.problem);
        if (!placed) {
            // Only an unreadable Location counts as outside; a repeated location or a bad value
            // does not.
            result_.outsideLocations += report.problem.id() == TextId::NotALocation ? 1 : 0;
            result_.reports.push_back(std::move(report));
            return;
        }
        const ChannelUpdate& update = placed->update;
        applyChannelUpdate(update, codeplug_.channels.row(placed->channel));
        ++result_.imported;
        report.skipped = false;
        // A row whose name was altered is imported but still reported, with skipped false.
        if (!update.nameChanged.empty()) {
            report.problem = update.nameChanged;
            result_.reports.push_back(report);
        }
        if (update.alias) {
            // report goes by value, so a collision makes a separate entry from any name-change one
            // already pushed.
            reportNameTaken(row, *update.alias, report);
        }
    }

private:
    struct PlacedRow {
        int channel;
        ChannelUpdate update;
    };

    // What a row that can be imported sets, and the channel it goes to; nothing, with
    // `problem` set, for a row that is skipped.
    std::optional<PlacedRow> placedRow(const CsvRecord& record, const ColumnValues& row,
                                       Message& problem) {
        // A field count unlike the header's skips the row before any value is read.
        if (record.fields.size() != header_.size()) {
            problem = {TextId::FieldCountDiffers,
                       {std::to_string(record.fields.size()), std::to_string(header_.size())}};
            return std::nullopt;
        }
        if (placement_ == Placement::AtLocations) {
            // The location is recorded before the values are read, so a row skipped for bad values
            // still makes a later row with the same location count as repeated.
            const auto number = checkedLocation(record, row, problem);
            auto update = number ? readChannelRow(row, rules_, problem) : std::nullopt;
            return update ? std::optional(PlacedRow{*number, std::move(*update)}) : std::nullopt;
        }
        // Placed into free channels, the row is read first, so a row that cannot be represented
        // takes no free channel.
        auto update = readChannelRow(row, rules_, problem);
        if (!update) {
            return std::nullopt;
        }
        // Once the stack is empty every further readable row is skipped with NoFreeChannel.
        if (freeChannels_.empty()) {
            problem = Message(TextId::NoFreeChannel);
            return std::nullopt;
        }
        const int number = freeChannels_.back();
        freeChannels_.pop_back();
        return PlacedRow{number, std::move(*update)};
    }

    // The channel the row names, when no earlier row named it.
    std::optional<int> checkedLocation(const CsvRecord& record, const ColumnValues& row,
                                       Message& problem) {
        const auto number = locationOf(row[Column::Location]);
        if (!number) {
            problem = {TextId::NotALocation, {columnValue(row, Column::Location)}};
            return std::nullopt;
        }
        // try_emplace keeps the first line for a location; a later row with it fails and names
        // that line.
        const auto [earlier, first] = lineOfLocation_.try_emplace(*number, record.line);
        if (!first) {
            problem = {TextId::LocationRepeated,
                       {std::to_string(*number), std::to_string(earlier->second)}};
            return std::nullopt;
        }
        return number;
    }

    // Names that differ in the file but not once the radio shows them are easily mixed up
    // on the radio's display.
    void reportNameTaken(const ColumnValues& row, const std::string& alias, RowReport report) {
        // An empty alias is never checked, so any number of rows may be left without a name.
        if (alias.empty()) {
            return;
        }
        const std::string name(trimmed(row[Column::Name]));
        // Keyed by the alias as the radio holds it; the first row giving an alias is stored and
        // not reported.
        const auto [earlier, first] = rowOfName_.try_emplace(alias, NamedRow{report.line, name});
        // Equal trimmed file names repeat a name on purpose; only two different file names that
        // yield the same alias report the later row, naming the first row's line.
        if (first || earlier->second.name == name) {
            return;
        }
        report.problem = {TextId::NameCollides,
                          {columnValue(row, Column::Name), model::quotedText(alias),
                           std::to_string(earlier->second.line)}};
        result_.reports.push_back(std::move(report));
    }

    struct NamedRow {
        int line;
        std::string name;  // as the file gives it
    };

    const Header& header_;
    const RowRules rules_;
    const Placement placement_;
    model::Codeplug& codeplug_;
    CsvImport& result_;
    // Location number to the line that first named it.
    std::map<int, int> lineOfLocation_;
    // Alias to the first row that produced it.
    std::map<std::string, NamedRow> rowOfName_;
    std::vector<int> freeChannels_;  // the lowest last
};

// The receive ranges of band 1 and band 2 the rows' frequencies may lie in. The band being
// edited must be readable, as it is for the grid; the other one counts when it is.
std::optional<RowRules> rowRules(const model::Codeplug& codeplug, std::bitset<kColumnCount> carried,
                                 Message& error) {
    editor::EditError bandError;
    // An unreadable band being edited fails the whole import; the raster's step goes into the
    // rules.
    const auto raster = editor::editingRaster(codeplug, bandError);
    if (!raster) {
        error = {TextId::CsvBandUnreadable, {model::quotedText(bandError.text)}};
        return std::nullopt;
    }
    const auto ranges = model::selectedReceiveRanges(codeplug.bands);
    // The ranges go into the rules both as one text from rangesText and, below, parsed one by one
    // into bands.
    RowRules rules{{}, raster->step, model::rangesText(ranges), carried};
    for (const model::ReceiveRange& range : ranges) {
        rules.bands.push_back(*model::parseBandRange(range.text));
    }
    return rules;
}

}  // namespace

Message describeRow(const RowReport& report) {
    Message text = report.location.empty()
                       ? atLine(report.line, report.problem)
                       : Message(TextId::AtLineLocation,
                                 {std::to_string(report.line), model::escapedText(report.location),
                                  report.problem});
    // Without a location only the line is named; a skipped row's text is further wrapped in
    // RowSkipped.
    return report.skipped ? Message(TextId::RowSkipped, {std::move(text)}) : text;
}

int CsvImport::skipped() const {
    // Counts only reports marked skipped, so rows imported with a changed or colliding name are
    // left out.
    return static_cast<int>(std::count_if(reports.begin(), reports.end(),
                                          [](const RowReport& report) { return report.skipped; }));
}

std::optional<CsvImportError> importChannelsCsv(std::string_view bytes, model::Codeplug& codeplug,
                                                CsvImport& result, Placement placement) {
    std::vector<CsvRecord> records;
    if (const auto error = parseCsvRecords(bytes, records)) {
        return CsvImportError{error->message};
    }
    // An empty text has no header line; the error shows the expected header.
    if (records.empty()) {
        return CsvImportError{{TextId::NoHeaderLine, {expectedHeader()}}};
    }
    Message error;
    const auto header = Header::read(records.front(), error);
    if (!header) {
        return CsvImportError{error};
    }
    auto rules = rowRules(codeplug, header->columns(), error);
    if (!rules) {
        return CsvImportError{error};
    }
    // No error can be returned past this point, so the copy and the fresh outcome always replace
    // the caller's codeplug and result.
    model::Codeplug imported = codeplug;
    CsvImport outcome;
    RowImport rows(*header, std::move(*rules), placement, imported, outcome);
    // Record 0 is the header; data rows start at index 1.
    for (std::size_t i = 1; i < records.size(); ++i) {
        rows.importRow(records[i]);
    }
    codeplug = std::move(imported);
    result = std::move(outcome);
    return std::nullopt;
}

}  // namespace hm3300::csv
