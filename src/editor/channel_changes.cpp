/*
 * Applies one set of optional field changes to several rows of the channel table. The work is done
 * on a copy of the codeplug, and the channels are copied back only when no row is refused and no
 * error occurs. For each existing row the typed transmit text is committed first through
 * setFrequency, then the plain field values, then the transmit offset. So an offset overrides a
 * typed transmit frequency given with it. The outcome lists the changed, empty and refused rows
 * and the moves the commits made.
 */
#include "editor/channel_changes.h"

#include "editor/cell_key_filters.h"
#include "editor/channel_commit.h"

namespace hm3300::editor {

namespace {

using model::Channel;
using model::ChannelField;

// Offsets lie below this; a larger one leaves every band.
constexpr FrequencyUnits kOffsetLimit = 1000 * kUnitsPerMHz;

template <class T>
void setIfGiven(model::FieldValue<T>& field, const std::optional<T>& value) {
    if (value) {
        field = *value;
    }
}

// The fields that take a value, and the alias. The codes files keep beside the tones
// follow the tones.
void applyFieldValues(Channel& channel, const ChannelChanges& changes) {
    setIfGiven(channel.power, changes.power);
    setIfGiven(channel.bandwidth, changes.bandwidth);
    setIfGiven(channel.scanAdd, changes.scanAdd);
    setIfGiven(channel.dtmf, changes.dtmf);
    setIfGiven(channel.pttId, changes.pttId);
    setIfGiven(channel.tailElim, changes.tailElim);
    setIfGiven(channel.vox, changes.vox);
    setIfGiven(channel.busyLock, changes.busyLock);
    setIfGiven(channel.voiceMode, changes.voiceMode);
    setIfGiven(channel.rxTone, changes.rxTone);
    setIfGiven(channel.txTone, changes.txTone);
    // The alias goes through the same filter as the alias keys: upper-cased and cut to six
    // characters.
    if (changes.alias) {
        channel.alias = filterAlias(*changes.alias);
    }
}

// The transmit frequency the receive frequency and `offset` give, on the raster; the
// reason when the channel cannot take it.
std::optional<RefusedChannel> applyOffset(Channel& channel, int row, FrequencyUnits offset,
                                          const EditingRaster& raster) {
    // An offset of 0 copies the receive field as it stands, without reading it.
    if (offset == 0) {
        channel.txFreq = channel.rxFreq;
        return std::nullopt;
    }
    const model::Frequency* receive = channel.rxFreq.value();
    if (receive == nullptr) {
        return RefusedChannel{row, RefusedChannel::Reason::UnreadableReceive,
                              model::frequencyFieldText(channel.rxFreq)};
    }
    // For example, a receive of 146.520 MHz with an offset of -0.6 MHz gives 145.920 MHz, which is
    // then checked against the band being edited.
    const FrequencyUnits transmit = receive->units + offset;
    const TypedFrequency typed = typedFrequency(transmit);
    if (!withinBand(typed, raster.band)) {
        return RefusedChannel{row, RefusedChannel::Reason::TransmitOutsideBand,
                              model::frequencyText({transmit})};
    }
    channel.txFreq = normalizedFrequency(typed, raster.band, raster.step);
    return std::nullopt;
}

}  // namespace

std::optional<FrequencyUnits> parseOffset(std::string_view text) {
    FrequencyUnits sign = 1;
    // Only one leading sign is taken; "-0.6" gives the negative of 0.6 MHz in units.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    const auto amount = model::frequencyOfText(text);
    // Amounts of 1000 MHz or more are refused.
    if (!amount || amount->units >= kOffsetLimit) {
        return std::nullopt;
    }
    return sign * amount->units;
}

ChangesOutcome applyChannelChanges(model::Codeplug& codeplug, std::span<const int> rows,
                                   const ChannelChanges& changes) {
    ChangesOutcome outcome;
    std::optional<EditingRaster> raster;
    // The raster is needed only for an offset; an unreadable band stops before any row is touched.
    if (changes.txOffset) {
        EditError error;
        raster = editingRaster(codeplug, error);
        if (!raster) {
            outcome.error = error;
            return outcome;
        }
    }
    // Worked on a copy, so that a channel that cannot take the changes leaves all as it was.
    model::Codeplug edited = codeplug;
    for (const int row : rows) {
        Channel& channel = edited.channels.row(row);
        // Empty rows are listed and skipped, and do not stop the others from changing.
        if (!channel.exists()) {
            outcome.emptyRows.push_back(row);
            continue;
        }
        const Channel before = channel;
        if (changes.txFreq) {
            // Committed as the grid commits the typed text.
            EditOutcome committed =
                setFrequency(edited, row, ChannelField::TxFreq, *changes.txFreq);
            if (committed.error) {
                outcome.error = committed.error;
                return outcome;
            }
            outcome.moves.insert(outcome.moves.end(), committed.moves.begin(),
                                 committed.moves.end());
        }
        applyFieldValues(channel, changes);
        if (changes.txOffset) {
            // A refused row is skipped but the loop goes on, so every refusal is collected before
            // the outcome decides.
            if (auto refused = applyOffset(channel, row, *changes.txOffset, *raster)) {
                outcome.refused.push_back(std::move(*refused));
                continue;
            }
        }
        // Compared with the copy taken before, so a row whose fields already held the values is
        // not listed as changed.
        if (channel != before) {
            outcome.changedRows.push_back(row);
        }
    }
    if (outcome.applied()) {
        codeplug.channels = std::move(edited.channels);
    } else {
        // On refusal the lists describing applied work are emptied, since nothing was applied.
        outcome.changedRows.clear();
        outcome.moves.clear();
    }
    return outcome;
}

}  // namespace hm3300::editor
