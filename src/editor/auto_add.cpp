#include "editor/auto_add.h"

#include "editor/channel_commit.h"

namespace hm3300::editor {

namespace {

// The limits of band 1's receive range, which the auto add sequence starts from and wraps
// to.
std::optional<model::BandRange> sequenceRange(const model::Codeplug& codeplug, EditError& error) {
    const std::string text = codeplug.bands[model::BandListId::BAND_Rx].selectedText();
    const auto range = model::parseBandRange(text);
    if (!range) {
        error = {EditError::Kind::UnreadableBand, text};
    }
    return range;
}

// A new channel at `frequency` in row `row`, replacing whatever the row held.
std::optional<EditError> placeChannel(model::Codeplug& codeplug, int row,
                                      TypedFrequency frequency) {
    EditError error;
    const auto raster = editingRaster(codeplug, error);
    if (!raster) {
        return error;
    }
    model::Channel& channel = codeplug.channels.row(row);
    channel.rxFreq = normalizedFrequency(frequency, raster->band, raster->step);
    channel.fillNewChannelDefaults();
    return std::nullopt;
}

AutoAddStep failedStep(EditError error) {
    AutoAddStep step;
    step.error = std::move(error);
    return step;
}

AutoAddStep addedStep(int row) {
    AutoAddStep step;
    step.gridRow = row;
    return step;
}

// One step above the channel in `currentLine`, into the row below it; above the top of
// band 1 the sequence starts again at its bottom.
AutoAddStep addStep(EditState& state, model::Codeplug& codeplug) {
    EditError error;
    const auto range = sequenceRange(codeplug, error);
    if (!range) {
        return failedStep(error);
    }
    const std::string current =
        model::frequencyFieldText(codeplug.channels.row(state.currentLine).rxFreq);
    auto frequency = parseFrequency(current);
    if (!frequency) {
        return failedStep({EditError::Kind::UnreadableFrequency, current});
    }
    frequency->units += channelStep(codeplug.settings.choice(model::Option::step));
    if (frequency->units > range->upper.units) {
        frequency = TypedFrequency{range->lower.units};
    }
    if (auto failed = placeChannel(codeplug, state.currentLine + 1, *frequency)) {
        return failedStep(*failed);
    }
    ++state.currentLine;
    return addedStep(state.currentLine);
}

// The channel at the bottom of band 1 in the empty row `currentLine`.
AutoAddStep startSequence(const EditState& state, model::Codeplug& codeplug) {
    EditError error;
    const auto range = sequenceRange(codeplug, error);
    if (!range) {
        return failedStep(error);
    }
    if (auto failed =
            placeChannel(codeplug, state.currentLine, TypedFrequency{range->lower.units})) {
        return failedStep(*failed);
    }
    return addedStep(state.currentLine);
}

}  // namespace

AutoAddStep pressAutoAdd(EditState& state, model::Codeplug& codeplug) {
    state.skipNextToggle = true;
    const model::Channel& channel = codeplug.channels.row(state.currentLine);
    EditOutcome committed;
    if (editPending(state, codeplug.channels)) {
        // A channel typed but not committed yet is only committed by this press.
        const std::string* typedReceive = state.typedInto(GridColumn::RxFreq, state.currentLine);
        const bool receive = typedReceive != nullptr ? !typedReceive->empty() : channel.exists();
        const bool typedChannel = receive && !channel.rxTone.isSet();
        committed = commitEdit(state, codeplug);
        if (committed.error || typedChannel) {
            return {committed, std::nullopt};
        }
    }
    AutoAddStep step;
    if (!channel.exists()) {
        step = startSequence(state, codeplug);
    } else if (!autoAddFinished(state)) {
        step = addStep(state, codeplug);
    }
    step.moves = std::move(committed.moves);
    return step;
}

AutoAddStep repeatAutoAdd(EditState& state, model::Codeplug& codeplug) {
    state.skipNextToggle = true;
    if (autoAddFinished(state)) {
        return {};
    }
    return addStep(state, codeplug);
}

bool autoAddFinished(const EditState& state) {
    return state.currentLine >= model::ChannelTable::kRows;
}

}  // namespace hm3300::editor
