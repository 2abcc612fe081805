/*
 * Commits edits to one channel row. A typed frequency is written into its field. A channel with a
 * receive frequency but no receive tone is treated as new and completed with defaults, one without
 * a receive frequency is cleared, and an existing one has its set frequencies normalised. A
 * failing normalisation restores the channel as it was and returns the error.
 */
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
        // Empty cells are skipped; the loop stops at the first error.
        if (!channel.frequency(field).isSet()) {
            continue;
        }
        EditOutcome normalized = normalizeFrequency(codeplug, row, field);
        if (normalized.error) {
            // Restoring the whole channel undoes a receive frequency already normalised when the
            // transmit one then fails.
            channel = before;
            return normalized;
        }
        outcome.moves.insert(outcome.moves.end(), normalized.moves.begin(), normalized.moves.end());
    }
    if (!channel.txFreq.isSet()) {
        channel.txFreq = channel.rxFreq;
    }
    return outcome;
}

// Empties a channel without a receive frequency, or completes a new one. Returns nothing
// when the channel is an existing one.
std::optional<EditOutcome> finishIncompleteChannel(int row, model::Codeplug& codeplug) {
    model::Channel& channel = codeplug.channels.row(row);
    // Clearing drops every other field typed into a row that has no receive frequency.
    if (!channel.exists()) {
        channel.clear();
        return EditOutcome{};
    }
    // A set receive tone marks a channel that already had its defaults.
    if (channel.rxTone.isSet()) {
        return std::nullopt;
    }
    EditOutcome outcome = normalizeFrequency(codeplug, row, ChannelField::RxFreq);
    if (!outcome.error) {
        channel.fillNewChannelDefaults();
    }
    return outcome;
}

}  // namespace

EditOutcome commitField(int row, std::optional<ChannelField> field, model::Codeplug& codeplug) {
    if (auto finished = finishIncompleteChannel(row, codeplug)) {
        return *finished;
    }
    if (field == ChannelField::RxFreq || field == ChannelField::TxFreq) {
        return commitFrequencies(row, codeplug, {*field});
    }
    return {};
}

EditOutcome commitEdit(EditState& state, model::Codeplug& codeplug) {
    // Typed text in a column other than the two frequencies is discarded, and the column last
    // edited is committed instead.
    const auto typedField =
        state.typedFrequency ? fieldOfColumn(state.typedFrequency->column) : std::nullopt;
    if (typedField != ChannelField::RxFreq && typedField != ChannelField::TxFreq) {
        state.typedFrequency.reset();  // only a frequency field is typed into
        return commitField(state.currentLine, fieldOfColumn(state.editColumn), codeplug);
    }
    const EditState::TypedFrequency& typed = *state.typedFrequency;
    EditOutcome outcome = setFrequency(codeplug, typed.row, *typedField, typed.text);
    // On failure the typed text is kept so that it can be corrected.
    if (!outcome.error) {
        state.typedFrequency.reset();
    }
    return outcome;
}

EditOutcome setFrequency(model::Codeplug& codeplug, int row, ChannelField field,
                         std::string_view typed) {
    model::Channel& channel = codeplug.channels.row(row);
    const model::Channel before = channel;
    // The typed text replaces the field first; on failure the channel copied before is put back.
    channel.frequency(field) = model::frequencyFieldOf(typed);
    EditOutcome outcome = commitField(row, field, codeplug);
    if (outcome.error) {
        channel = before;
    }
    return outcome;
}

void setTone(model::ChannelTable& channels, int row, ChannelField field, model::Tone tone) {
    model::Channel& channel = channels.row(row);
    // A tone is set only on a row that holds a channel.
    if (channel.exists()) {
        channel.tone(field) = tone;
    }
}

bool editPending(const EditState& state, const model::ChannelTable& channels) {
    const model::Channel& channel = channels.row(state.currentLine);
    // Pending means typed text not yet committed, or a channel with a receive frequency but no
    // defaults yet.
    return state.typedFrequency || (channel.exists() && !channel.rxTone.isSet());
}

EditOutcome commitChannel(int row, model::Codeplug& codeplug) {
    if (auto finished = finishIncompleteChannel(row, codeplug)) {
        return *finished;
    }
    return commitFrequencies(row, codeplug, {ChannelField::RxFreq, ChannelField::TxFreq});
}

}  // namespace hm3300::editor
