/*
 * Reads one CSV row into a ChannelUpdate and writes such an update onto a channel. readChannelRow
 * always reads the receive frequency, then each column the RowRules mark as carried, in a fixed
 * order. The first value that cannot be read sets `problem` and yields no update, so
 * applyChannelUpdate only ever sees rows checked in full. applyChannelUpdate changes only the
 * fields the update holds, after giving a new channel its defaults.
 */
#include "csv/channel_row.h"

#include <algorithm>
#include <cctype>

#include "csv/csv_values.h"
#include "editor/cell_key_filters.h"
#include "file/utf8_text.h"
#include "model/quoted_text.h"
#include "model/text_ids.h"

namespace hm3300::csv {

namespace {

namespace TextId = model::TextId;
using model::Message;

// Hertz in one unit of the editor's frequencies.
constexpr std::int64_t kHertzPerUnit = 10;

// The receive or the transmit frequency: which of the two a problem names.
enum class Direction { Receive, Transmit };

// The hertz are shown as megahertz next to the bands the rules allow, under the message for the
// frequency in question.
Message outsideBand(Direction direction, std::int64_t hertz, const RowRules& rules) {
    return {
        direction == Direction::Receive ? TextId::ReceiveOutsideBand : TextId::TransmitOutsideBand,
        {megahertzText(hertz), rules.bandsText}};
}

Message notMegahertz(const ColumnValues& row, Column column) {
    return {TextId::NotMegahertz, {columnValue(row, column)}};
}

// The frequency on the raster, when it lies in one of the bands.
std::optional<model::Frequency> normalized(editor::TypedFrequency frequency, Direction direction,
                                           const RowRules& rules, Message& problem) {
    // Bands are tried in the order the rules list them; the first one holding the frequency puts
    // it on its raster with the editing step.
    for (const model::BandRange& band : rules.bands) {
        if (editor::withinBand(frequency, band)) {
            return editor::normalizedFrequency(frequency, band, rules.step);
        }
    }
    // Units are tens of hertz, so 14652000 units are reported as 146520000 Hz.
    problem = outsideBand(direction, frequency.units * kHertzPerUnit, rules);
    return std::nullopt;
}

std::optional<editor::TypedFrequency> frequencyIn(const ColumnValues& row, Column column,
                                                  Message& problem) {
    const auto frequency = editor::parseFrequency(trimmed(row[column]));
    if (!frequency) {
        problem = notMegahertz(row, column);
    }
    return frequency;
}

// TypedFrequency plus or minus Offset, worked out to the hertz and then taken as if typed: the
// editor reads only whole 100 Hz, and an offset cut to them would move the sum onto another
// raster point.
std::optional<editor::TypedFrequency> offsetFrequency(const ColumnValues& row, bool plus,
                                                      const RowRules& rules, Message& problem) {
    const auto rx = hertzOf(trimmed(row[Column::Frequency]));
    const auto offset = hertzOf(trimmed(row[Column::Offset]));
    if (!rx || !offset) {
        problem = notMegahertz(row, rx ? Column::Offset : Column::Frequency);
        return std::nullopt;
    }
    // Worked in hertz: a receive of 146.940 MHz with offset 0.6 and duplex "-" gives 146.340 MHz.
    const std::int64_t tx = *rx + (plus ? *offset : -*offset);
    if (tx < 0) {
        problem = outsideBand(Direction::Transmit, tx, rules);
        return std::nullopt;
    }
    // Turning the sum back into text sends it through the same parse as a typed frequency.
    return editor::parseFrequency(megahertzText(tx));
}

std::optional<editor::TypedFrequency> transmitFrequency(const ColumnValues& row,
                                                        editor::TypedFrequency rx,
                                                        const RowRules& rules, Message& problem) {
    const std::string& duplex = row[Column::Duplex];
    // An empty Duplex means simplex: transmit on the receive frequency as read, before any
    // normalising.
    if (trimmed(duplex).empty()) {
        return rx;
    }
    if (sameWord(duplex, "off")) {
        problem = Message(TextId::TransmitOff);
        return std::nullopt;
    }
    // With split, the Offset column holds the transmit frequency itself rather than a difference.
    if (sameWord(duplex, "split")) {
        return frequencyIn(row, Column::Offset, problem);
    }
    if (sameWord(duplex, "+") || sameWord(duplex, "-")) {
        return offsetFrequency(row, sameWord(duplex, "+"), rules, problem);
    }
    problem = {TextId::NotADuplex, {columnValue(row, Column::Duplex)}};
    return std::nullopt;
}

std::optional<model::Bandwidth> bandwidthOf(const ColumnValues& row, Message& problem) {
    if (sameWord(row[Column::Mode], "FM")) {
        return model::Bandwidth::Wide;
    }
    if (sameWord(row[Column::Mode], "NFM")) {
        return model::Bandwidth::Narrow;
    }
    problem = {TextId::NotAMode, {columnValue(row, Column::Mode)}};
    return std::nullopt;
}

std::optional<bool> scanAddOf(const ColumnValues& row, Message& problem) {
    if (trimmed(row[Column::Skip]).empty()) {
        return true;
    }
    if (sameWord(row[Column::Skip], "S")) {
        return false;
    }
    problem = {TextId::NotASkip, {columnValue(row, Column::Skip)}};
    return std::nullopt;
}

// A wattage such as "0.5W", "1.5 W" or "1" below 2 W: whole watts of 0 or 1.
bool isLowWattage(std::string_view text) {
    // Traced: "0.5W" loses its W and splits into whole "0" and fraction "5", so it is low. "1.5 W"
    // has whole "1" and is low. "2" and "10" are not.
    text = trimmed(text);
    if (text.ends_with('W') || text.ends_with('w')) {
        text = trimmed(text.substr(0, text.size() - 1));
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    constexpr std::string_view kDigits = "0123456789";
    // A text that is only ".", or that holds anything but digits around one point (a sign or a
    // second point), is not a wattage.
    if ((whole.empty() && fraction.empty()) ||
        whole.find_first_not_of(kDigits) != std::string_view::npos ||
        fraction.find_first_not_of(kDigits) != std::string_view::npos) {
        return false;
    }
    const std::string_view watts =
        whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
    return watts.empty() || watts == "1";
}

model::Power powerOf(std::string_view text) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 0x7F. Text containing
    // "low" in any case, or a low wattage, is Low; anything else, empty text included, is High.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("low") != std::string::npos || isLowWattage(text) ? model::Power::Low
                                                                        : model::Power::High;
}

bool readName(const ColumnValues& row, ChannelUpdate& update, Message& problem) {
    const std::string& name = row[Column::Name];
    if (file::invalidUtf8At(name) != std::string_view::npos) {
        problem = Message(TextId::NameNotUtf8);
        return false;
    }
    update.alias = editor::filterAlias(name);
    // A changed name is a note, not a refusal. An unshowable character outranks a plain cut. A cut
    // is told by comparing the kept characters with and without the six-character limit:
    // "Repeater1" keeps "REPEATER1" but becomes "REPEAT".
    if (!editor::aliasShowable(name)) {
        update.nameChanged = {TextId::NameUnshowable,
                              {columnValue(row, Column::Name), model::quotedText(*update.alias)}};
    } else if (editor::aliasCharacters(name) != *update.alias) {
        update.nameChanged = {TextId::NameCut,
                              {columnValue(row, Column::Name), model::quotedText(*update.alias)}};
    }
    return true;
}

}  // namespace

std::optional<ChannelUpdate> readChannelRow(const ColumnValues& row, const RowRules& rules,
                                            Message& problem) {
    const auto carries = [&rules](Column column) {
        return rules.carried.test(static_cast<std::size_t>(column));
    };
    ChannelUpdate update;
    const auto rx = frequencyIn(row, Column::Frequency, problem);
    if (!rx) {
        return std::nullopt;
    }
    auto rxText = normalized(*rx, Direction::Receive, rules, problem);
    if (!rxText) {
        return std::nullopt;
    }
    update.rxFreq = *rxText;
    if (carries(Column::Duplex)) {
        const auto tx = transmitFrequency(row, *rx, rules, problem);
        // The transmit frequency is normalised against the bands on its own, so it may land in a
        // different band than the receive one. A failed normalisation leaves txFreq empty and
        // refuses the row.
        if (!tx || !(update.txFreq = normalized(*tx, Direction::Transmit, rules, problem))) {
            return std::nullopt;
        }
    }
    // Each carried column assigns its optional and stops at the first empty one, so `problem`
    // names the first failing column in this order.
    if (carries(Column::Tone) && !(update.tones = readToneColumns(row, problem))) {
        return std::nullopt;
    }
    if (carries(Column::Mode) && !(update.bandwidth = bandwidthOf(row, problem))) {
        return std::nullopt;
    }
    if (carries(Column::Skip) && !(update.scanAdd = scanAddOf(row, problem))) {
        return std::nullopt;
    }
    if (carries(Column::Power)) {
        update.power = powerOf(row[Column::Power]);
    }
    if (carries(Column::Name) && !readName(row, update, problem)) {
        return std::nullopt;
    }
    return update;
}

void applyChannelUpdate(const ChannelUpdate& update, model::Channel& channel) {
    // Worked out before rxFreq is written, since writing it may change whether the channel exists.
    const bool fresh = !channel.exists() || !channel.rxTone.isSet();
    channel.rxFreq = update.rxFreq;
    if (fresh) {
        // Defaults go in before the update's fields, so the values the row carries override them.
        channel.fillNewChannelDefaults();
    }
    if (update.txFreq) {
        channel.txFreq = *update.txFreq;
    }
    if (update.tones) {
        channel.rxTone = *model::Tone::fromIndex(update.tones->rx);
        channel.txTone = *model::Tone::fromIndex(update.tones->tx);
    }
    if (update.bandwidth) {
        channel.bandwidth = *update.bandwidth;
    }
    if (update.scanAdd) {
        channel.scanAdd = *update.scanAdd;
    }
    if (update.power) {
        channel.power = *update.power;
    }
    if (update.alias) {
        channel.alias = *update.alias;
    }
}

}  // namespace hm3300::csv
