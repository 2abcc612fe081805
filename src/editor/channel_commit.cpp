#include "editor/channel_commit.h"

#include <initializer_list>

namespace hm3300::editor {

namespace {

using model::ChannelField;

// Normalises the non-empty cells among `fields` of an existing channel; the radio needs a
// transmit frequency on every channel, so an emptied one takes the receive frequency.
EditOutcome commitFrequencies(int row, model::Codeplug& codeplug,
                              std::initializer_list<ChannelField> fields) {
    model::Channel& channel = codeplug.channels.row(row);
    const model::Channel before = channel;
    EditOutcome outcome;
    for (ChannelField field : fields) {
        if (channel[field].empty()) {
            continue;
        }
        EditOutcome normalized = normalizeFrequency(codeplug, row, field);
        if (normalized.error) {
            channel = before;
            return normalized;
        }
        outcome.moves.insert(outcome.moves.end(), normalized.moves.begin(), normalized.moves.end());
    }
    if (channel[ChannelField::TxFreq].empty()) {
        channel[ChannelField::TxFreq] = channel[ChannelField::RxFreq];
    }
    return outcome;
}

// Empties a channel without a receive frequency, or completes a new one. Returns nothing
// when the channel is an existing one.
std::optional<EditOutcome> finishIncompleteChannel(int row, model::Codeplug& codeplug,
                                                   const model::ValueTexts& texts) {
    model::Channel& channel = codeplug.channels.row(row);
    if (!channel.exists()) {
        channel.clear();
        return EditOutcome{};
    }
    if (!channel[ChannelField::RxTone].empty()) {
        return std::nullopt;
    }
    EditOutcome outcome = normalizeFrequency(codeplug, row, ChannelField::RxFreq);
    if (!outcome.error) {
        channel.fillNewChannelDefaults(texts);
    }
    return outcome;
}

}  // namespace

EditOutcome commitEdit(const EditState& state, model::Codeplug& codeplug,
                       const model::ValueTexts& texts) {
    if (auto finished = finishIncompleteChannel(state.currentLine, codeplug, texts)) {
        return *finished;
    }
    const auto field = fieldOfColumn(state.editColumn);
    if (field == ChannelField::RxFreq || field == ChannelField::TxFreq) {
        return commitFrequencies(state.currentLine, codeplug, {*field});
    }
    return {};
}

bool editPending(const EditState& state, const model::ChannelTable& channels) {
    const model::Channel& channel = channels.row(state.currentLine);
    return state.frequencyTyped || (channel.exists() && channel[ChannelField::RxTone].empty());
}

EditOutcome commitChannel(int row, model::Codeplug& codeplug, const model::ValueTexts& texts) {
    if (auto finished = finishIncompleteChannel(row, codeplug, texts)) {
        return *finished;
    }
    return commitFrequencies(row, codeplug, {ChannelField::RxFreq, ChannelField::TxFreq});
}

}  // namespace hm3300::editor
