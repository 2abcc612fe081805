#pragma once
// The single-channel page: what it shows of one channel (all its fields, the hidden
// attributes included), which controls may be used, and what its lists and check boxes
// write back. The page holds no data: the current channel and the channel table are its
// state.

#include <optional>
#include <string>
#include <vector>

#include "model/channel.h"

namespace hm3300::editor {

// The page's lists, each with items in a fixed order.
enum class PageList {
    RxTone,     // the tone list, entry 0 no tone
    TxTone,     // the same
    Power,      // low, high
    Bandwidth,  // narrow, wide
    VoiceMode,  // off, compander, scrambler
};

// The page's check boxes, by the field each writes.
inline constexpr model::ChannelField kPageSwitches[] = {
    model::ChannelField::BusyLock, model::ChannelField::ScanAdd, model::ChannelField::TailElim,
    model::ChannelField::Dtmf,     model::ChannelField::PttId,   model::ChannelField::Vox,
};

// The field a list writes.
model::ChannelField pageListField(PageList list);
// How many items the list has.
int pageListSize(PageList list);

struct ChannelPageView {
    // The channel exists: every control may be used (VOX only in dual-head operation).
    bool channel = false;
    bool voxEnabled = false;
    std::string rxFreq;
    std::string txFreq;
    std::string alias;
    // Tone list positions: the tone's entry, -1 (no entry) for a tone that is unset or a
    // text kept from a file.
    int rxTone = 0;
    int txTone = 0;
    int power = 1;
    int bandwidth = 1;
    // Nothing for a voice mode that is unset or kept: the list keeps the position it had.
    std::optional<int> voiceMode;
    // Checked states of kPageSwitches, in that order.
    std::vector<bool> switches;
};

// The page for `channel`. A row without a channel shows the values a new channel would get.
ChannelPageView channelPageView(const model::Channel& channel, bool singleHead);

// The operator chose item `index` of `list`: the field takes the item's value. Nothing is
// written for a row without a channel.
void choosePageItem(model::Channel& channel, PageList list, int index);

// A check box was set. Tail elimination and VOX are written only where the hidden
// attributes exist, the others only for a channel.
void setPageSwitch(model::Channel& channel, model::ChannelField field, bool on);

}  // namespace hm3300::editor
