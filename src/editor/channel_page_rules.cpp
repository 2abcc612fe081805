/*
 * Turns one channel into what the single-channel page shows, and writes the page's list choices
 * and check boxes back into the channel. channelPageView reads each field into list positions and
 * checked states. pageListField and pageListSize give each list's field and item count.
 * choosePageItem and setPageSwitch use them to write a choice, and nothing is written into a row
 * without a channel.
 */
#include "editor/channel_page_rules.h"

#include "model/tone_list.h"

namespace hm3300::editor {

namespace {

using model::ChannelField;

// The voice modes are off, compander and scrambler at positions 0 to 2, and a position is cast
// straight to VoiceMode.
constexpr int kVoiceModes = 3;

// Gives -1 when the field holds no tone of the list, so no list entry is selected.
int tonePosition(const model::FieldValue<model::Tone>& tone) {
    const model::Tone* value = tone.value();
    return value != nullptr ? value->index() : -1;
}

std::optional<int> voicePosition(const model::FieldValue<model::VoiceMode>& mode) {
    const model::VoiceMode* value = mode.value();
    return value != nullptr ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

}  // namespace

ChannelField pageListField(PageList list) {
    switch (list) {
        case PageList::RxTone:
            return ChannelField::RxTone;
        case PageList::TxTone:
            return ChannelField::TxTone;
        case PageList::Power:
            return ChannelField::Power;
        case PageList::Bandwidth:
            return ChannelField::Bandwidth;
        case PageList::VoiceMode:
            return ChannelField::VoiceMode;
    }
    // Reached only for a value outside the enum, and then Power is returned.
    return ChannelField::Power;
}

int pageListSize(PageList list) {
    switch (list) {
        case PageList::RxTone:
        case PageList::TxTone:
            return model::ToneList::kSize;
        case PageList::VoiceMode:
            return kVoiceModes;
        // Power and Bandwidth each have two items, while the tone lists hold the whole tone list
        // with its off entry.
        default:
            return 2;
    }
}

ChannelPageView channelPageView(const model::Channel& channel, bool singleHead) {
    ChannelPageView view;
    if (!channel.exists()) {
        // What a new channel would get.
        view.voiceMode = 0;
        // For a row without a channel, only scan add and tail elimination start checked.
        for (ChannelField field : kPageSwitches) {
            view.switches.push_back(field == ChannelField::ScanAdd ||
                                    field == ChannelField::TailElim);
        }
        return view;
    }
    view.channel = true;
    // VOX may be used only in dual-head operation.
    view.voxEnabled = !singleHead;
    view.rxFreq = model::frequencyFieldText(channel.rxFreq);
    view.txFreq = model::frequencyFieldText(channel.txFreq);
    view.alias = channel.alias;
    view.rxTone = tonePosition(channel.rxTone);
    view.txTone = tonePosition(channel.txTone);
    // A power that is not High, an unset one included, shows as item 0 (low). Bandwidth works the
    // same way with Wide.
    view.power = channel.power.is(model::Power::High) ? 1 : 0;
    view.bandwidth = channel.bandwidth.is(model::Bandwidth::Wide) ? 1 : 0;
    view.voiceMode = voicePosition(channel.voiceMode);
    for (ChannelField field : kPageSwitches) {
        // A box shows checked unless its field holds false.
        view.switches.push_back(!channel.flag(field).is(false));
    }
    return view;
}

void choosePageItem(model::Channel& channel, PageList list, int index) {
    // An index outside the list's range writes nothing, so fromIndex below is only dereferenced
    // for positions the list holds.
    if (!channel.exists() || index < 0 || index >= pageListSize(list)) {
        return;
    }
    switch (list) {
        case PageList::RxTone:
        case PageList::TxTone:
            channel.tone(pageListField(list)) = *model::Tone::fromIndex(index);
            break;
        case PageList::Power:
            channel.power = index == 1 ? model::Power::High : model::Power::Low;
            break;
        case PageList::Bandwidth:
            channel.bandwidth = index == 1 ? model::Bandwidth::Wide : model::Bandwidth::Narrow;
            break;
        case PageList::VoiceMode:
            channel.voiceMode = static_cast<model::VoiceMode>(index);
            break;
    }
}

void setPageSwitch(model::Channel& channel, ChannelField field, bool on) {
    // Tail elimination and VOX are writable only once tailElim is set. The other switches are
    // writable whenever the channel exists.
    const bool hidden = field == ChannelField::TailElim || field == ChannelField::Vox;
    const bool writable = hidden ? channel.tailElim.isSet() : channel.exists();
    if (writable) {
        channel.flag(field) = on;
    }
}

}  // namespace hm3300::editor
