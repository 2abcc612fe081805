#include "editor/channel_changes.h"

#include "editor/cell_key_filters.h"
#include "editor/channel_commit.h"
#include "editor/channel_values.h"

namespace hm3300::editor {

namespace {

using model::Channel;
using model::ChannelField;
using model::ValueKind;

// Offsets lie below this; a larger one leaves every band.
constexpr FrequencyUnits kOffsetLimit = 1000 * kUnitsPerMHz;

ValueKind switchValue(bool on) {
    return on ? ValueKind::On : ValueKind::Off;
}

// The fields that take a word or a tone, and the alias.
void applyFieldValues(Channel& channel, const ChannelChanges& changes,
                      const model::ValueTexts& texts) {
    const auto setWord = [&](ChannelField field, const std::optional<ValueKind>& value) {
        if (value) {
            setValueWord(channel, field, *value, texts);
        }
    };
    const auto setSwitch = [&](ChannelField field, const std::optional<bool>& on) {
        if (on) {
            setValueWord(channel, field, switchValue(*on), texts);
        }
    };
    setWord(ChannelField::Power, changes.power);
    setWord(ChannelField::Bandwidth, changes.bandwidth);
    setSwitch(ChannelField::ScanAdd, changes.scanAdd);
    setSwitch(ChannelField::Dtmf, changes.dtmf);
    setSwitch(ChannelField::PttId, changes.pttId);
    setSwitch(ChannelField::TailElim, changes.tailElim);
    setSwitch(ChannelField::Vox, changes.vox);
    setSwitch(ChannelField::BusyLock, changes.busyLock);
    setWord(ChannelField::VoiceMode, changes.voiceMode);
    if (changes.rxTone) {
        setTone(channel, ChannelField::RxTone, *changes.rxTone, texts);
    }
    if (changes.txTone) {
        setTone(channel, ChannelField::TxTone, *changes.txTone, texts);
    }
    if (changes.alias) {
        channel[ChannelField::Alias] = filterAlias(*changes.alias);
    }
}

// The transmit frequency the receive frequency and `offset` give, on the raster; the
// reason when the channel cannot take it.
std::optional<RefusedChannel> applyOffset(Channel& channel, int row, FrequencyUnits offset,
                                          const EditingRaster& raster) {
    if (offset == 0) {
        channel[ChannelField::TxFreq] = channel[ChannelField::RxFreq];
        return std::nullopt;
    }
    const auto receive = channelFrequency(channel, ChannelField::RxFreq);
    if (!receive) {
        return RefusedChannel{row, RefusedChannel::Reason::UnreadableReceive,
                              channel[ChannelField::RxFreq]};
    }
    const FrequencyUnits transmit = receive->units + offset;
    const TypedFrequency typed = typedFrequency(transmit);
    if (!withinBand(typed, raster.band)) {
        return RefusedChannel{row, RefusedChannel::Reason::TransmitOutsideBand,
                              frequencyText(transmit)};
    }
    channel[ChannelField::TxFreq] = normalizedFrequency(typed, raster.band, raster.step);
    return std::nullopt;
}

// The typed transmit frequency, committed as the grid commits it.
EditOutcome applyTransmitFrequency(model::Codeplug& codeplug, int row, const std::string& text,
                                   const model::ValueTexts& texts) {
    codeplug.channels.row(row)[ChannelField::TxFreq] = text;
    const EditState state{.currentLine = row, .editColumn = GridColumn::TxFreq};
    return commitEdit(state, codeplug, texts);
}

}  // namespace

std::optional<FrequencyUnits> parseOffset(std::string_view text) {
    FrequencyUnits sign = 1;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    const auto amount = model::frequencyOfText(text);
    if (!amount || amount->units >= kOffsetLimit) {
        return std::nullopt;
    }
    return sign * amount->units;
}

ChangesOutcome applyChannelChanges(model::Codeplug& codeplug, std::span<const int> rows,
                                   const ChannelChanges& changes, const model::ValueTexts& texts) {
    ChangesOutcome outcome;
    std::optional<EditingRaster> raster;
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
        if (!channel.exists()) {
            outcome.emptyRows.push_back(row);
            continue;
        }
        const Channel before = channel;
        if (changes.txFreq) {
            EditOutcome committed = applyTransmitFrequency(edited, row, *changes.txFreq, texts);
            if (committed.error) {
                outcome.error = committed.error;
                return outcome;
            }
            outcome.moves.insert(outcome.moves.end(), committed.moves.begin(),
                                 committed.moves.end());
        }
        applyFieldValues(channel, changes, texts);
        if (changes.txOffset) {
            if (auto refused = applyOffset(channel, row, *changes.txOffset, *raster)) {
                outcome.refused.push_back(std::move(*refused));
                continue;
            }
        }
        if (channel != before) {
            outcome.changedRows.push_back(row);
        }
    }
    if (outcome.applied()) {
        codeplug.channels = std::move(edited.channels);
    } else {
        outcome.changedRows.clear();
        outcome.moves.clear();
    }
    return outcome;
}

}  // namespace hm3300::editor
