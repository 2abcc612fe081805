#pragma once
// One CSV row read into what it sets of a channel, checked in full before anything is set,
// so that a row that cannot be represented changes nothing.

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "csv/channel_columns.h"
#include "csv/csv_tones.h"
#include "editor/frequency_normalization.h"
#include "model/channel.h"
#include "model/message.h"

namespace hm3300::csv {

// What the rows are read against: the receive ranges of band 1 and band 2, the channel step
// being edited, and the columns the header has. A column it lacks is not carried.
struct RowRules {
    std::vector<model::BandRange> bands;
    editor::FrequencyUnits step;
    model::Message bandsText;  // "400-470MHz and 136-174MHz", for messages
    std::bitset<kColumnCount> carried;
};

// The values a row sets; those it does not carry are empty.
struct ChannelUpdate {
    model::Frequency rxFreq;
    std::optional<model::Frequency> txFreq;
    std::optional<ChannelTones> tones;
    std::optional<model::Bandwidth> bandwidth;
    std::optional<bool> scanAdd;
    std::optional<model::Power> power;
    std::optional<std::string> alias;
    // Set when the name had to change, to what the radio can show or to six characters:
    // what became of it.
    model::Message nameChanged;
};

// The update `row` describes, or nothing with `problem` saying why it cannot be
// represented.
std::optional<ChannelUpdate> readChannelRow(const ColumnValues& row, const RowRules& rules,
                                            model::Message& problem);

// Sets `channel` to `update`. A channel without a receive frequency, or one still waiting
// for its defaults, first gets the grid's new-channel defaults.
void applyChannelUpdate(const ChannelUpdate& update, model::Channel& channel);

}  // namespace hm3300::csv
