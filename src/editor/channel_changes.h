#pragma once
// Setting the same fields of many channels at once: the window's "Set for selected
// channels" and the command line's set. A field left unset stays as each channel has it.
// The changes go to the existing channels among the rows given, by the rules of the channel
// editor, and all at once: when one channel cannot take them, it is named and no channel
// changes.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/frequency_normalization.h"
#include "model/codeplug.h"

namespace hm3300::editor {

struct ChannelChanges {
    std::optional<model::Power> power = std::nullopt;
    std::optional<model::Bandwidth> bandwidth = std::nullopt;
    std::optional<bool> scanAdd = std::nullopt;
    std::optional<bool> dtmf = std::nullopt;
    std::optional<bool> pttId = std::nullopt;
    std::optional<bool> tailElim = std::nullopt;
    std::optional<bool> vox = std::nullopt;
    std::optional<bool> busyLock = std::nullopt;
    std::optional<model::VoiceMode> voiceMode = std::nullopt;
    std::optional<model::Tone> rxTone = std::nullopt;
    std::optional<model::Tone> txTone = std::nullopt;
    // The transmit frequency as the receive frequency and this offset give it (0 for
    // simplex), put on the raster as a typed frequency is. An offset that would take a
    // channel out of the band being edited is refused for that channel.
    std::optional<FrequencyUnits> txOffset = std::nullopt;
    // The transmit frequency as typed: normalised as in the grid, an empty text takes the
    // receive frequency.
    std::optional<std::string> txFreq = std::nullopt;
    // The name, as the alias field keeps it (editor::filterAlias).
    std::optional<std::string> alias = std::nullopt;

    bool operator==(const ChannelChanges&) const = default;
};

// Why a channel cannot take the changes.
struct RefusedChannel {
    enum class Reason {
        UnreadableReceive,    // `text` is the receive frequency that cannot be read
        TransmitOutsideBand,  // `text` is the transmit frequency the offset would give
    };
    int row;
    Reason reason;
    std::string text;
    bool operator==(const RefusedChannel&) const = default;
};

struct ChangesOutcome {
    // The band cannot be read: nothing changed.
    std::optional<EditError> error;
    // Channels that cannot take the changes: nothing changed.
    std::vector<RefusedChannel> refused;
    // Rows among those given that hold no channel and were left alone.
    std::vector<int> emptyRows;
    // The rows whose channel changed.
    std::vector<int> changedRows;
    // Typed transmit frequencies outside the band, moved into it.
    std::vector<BandMove> moves;

    bool applied() const { return !error && refused.empty(); }
};

// A transmit offset as typed: MHz with an optional sign ("+5", "-0.6", "0.6" is above the
// receive frequency), or "0" for simplex; nothing for any other text. The offset lies below
// 1000 MHz and is kept to 10 Hz.
std::optional<FrequencyUnits> parseOffset(std::string_view text);

// Applies `changes` to the channels of `rows` (1 to 128).
ChangesOutcome applyChannelChanges(model::Codeplug& codeplug, std::span<const int> rows,
                                   const ChannelChanges& changes);

}  // namespace hm3300::editor
