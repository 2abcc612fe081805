#pragma once
// Finishing an edit: a typed frequency is normalised, a channel whose receive frequency was
// just entered gets the new-channel defaults, and a channel whose receive frequency was
// emptied is emptied altogether. Leaving a grid cell, Enter in a frequency field, the
// channel commands, the single-channel page and the file and radio commands all finish an
// edit here.

#include <optional>
#include <string_view>

#include "editor/edit_state.h"
#include "editor/frequency_normalization.h"
#include "model/codeplug.h"

namespace hm3300::editor {

// Commits cell (editColumn, currentLine), or the cell a frequency was typed into: the typed
// frequency, if any, goes into its channel (setFrequency below), and then the first case
// that applies:
// - the receive frequency is empty: every field of the channel is emptied;
// - a new channel (a receive frequency but no receive tone yet): the receive frequency is
//   normalised and every other field gets its new-channel default;
// - a frequency column of an existing channel: that frequency is normalised, and a
//   transmit frequency left empty takes the receive frequency;
// - otherwise nothing.
// On an error nothing changes, the typed text waits, and the next commit tries again. A
// frequency outside the band is moved into it and named among the outcome's moves.
EditOutcome commitEdit(EditState& state, model::Codeplug& codeplug);
// The same for channel `row` and `field`, the field being edited (nothing for one that is
// no frequency).
EditOutcome commitField(int row, std::optional<model::ChannelField> field,
                        model::Codeplug& codeplug);

// Sets the frequency `field` (RxFreq or TxFreq) of channel `row` from typed text and commits
// it: the normalised value, or the reason it cannot be, and then nothing changes. An empty
// receive frequency deletes the channel, an empty transmit frequency takes the receive one,
// and a receive frequency gives a channel without its defaults yet all of them.
EditOutcome setFrequency(model::Codeplug& codeplug, int row, model::ChannelField field,
                         std::string_view typed);

// The tone `field` (RxTone or TxTone) of channel `row` takes `tone`; nothing is written for
// a row without a channel.
void setTone(model::ChannelTable& channels, int row, model::ChannelField field, model::Tone tone);

// An edit waits for its commit: a frequency is typed into the cell being edited, or the
// current channel has a receive frequency but not yet its defaults.
bool editPending(const EditState& state, const model::ChannelTable& channels);

// The commit for a whole channel, as when the single-channel page leaves it: like
// commitEdit, with both frequencies of an existing channel normalised.
EditOutcome commitChannel(int row, model::Codeplug& codeplug);

}  // namespace hm3300::editor
