/*
 * Maps channel fields to names, kinds and the Channel members that hold them, and clears, fills
 * and converts those members. The field tables are indexed by the enum's value. The accessors
 * flag, tone and frequency let code reach a member by its ChannelField. hasField decides presence
 * by the field's kind, and frequencyFieldOf and frequencyFieldText turn a frequency field into
 * text and back, keeping a text the program would not write.
 */
#include "model/channel.h"

#include <array>
#include <utility>

namespace hm3300::model {

namespace {

// Listed in the enum's order, which allChannelFields hands out.
constexpr std::array<ChannelField, kChannelFieldCount> kAllFields{
    ChannelField::RxFreq,    ChannelField::RxTone,   ChannelField::TxFreq,
    ChannelField::TxTone,    ChannelField::Power,    ChannelField::Bandwidth,
    ChannelField::ScanAdd,   ChannelField::Dtmf,     ChannelField::PttId,
    ChannelField::Alias,     ChannelField::TailElim, ChannelField::Vox,
    ChannelField::BusyLock,  ChannelField::RxCode,   ChannelField::TxCode,
    ChannelField::VoiceMode,
};

// Indexed by the enum's value, so each name must stay at its field's position:
// ChannelField::Alias, value 9, reads "Alias".
constexpr std::array<std::string_view, kChannelFieldCount> kNames{
    "RxFreq", "RxTone", "TxFreq",   "TxTone", "Power",    "Bandwidth", "ScanAdd", "Dtmf",
    "PttId",  "Alias",  "TailElim", "Vox",    "BusyLock", "RxCode",    "TxCode",  "VoiceMode",
};

// The member of `channel` that holds `field`; Channel and const Channel alike.
template <class C>
auto& flagOf(C& channel, ChannelField field) {
    // Any field but the five named here yields busyLock, so callers pass only flags (isFlag).
    switch (field) {
        case ChannelField::ScanAdd:
            return channel.scanAdd;
        case ChannelField::Dtmf:
            return channel.dtmf;
        case ChannelField::PttId:
            return channel.pttId;
        case ChannelField::TailElim:
            return channel.tailElim;
        case ChannelField::Vox:
            return channel.vox;
        default:
            return channel.busyLock;
    }
}

}  // namespace

std::span<const ChannelField> allChannelFields() {
    return kAllFields;
}

std::string_view fieldName(ChannelField field) {
    return kNames[static_cast<std::size_t>(field)];
}

// The first kVisibleFieldCount enumerators, RxFreq to Alias, are the grid's columns; TailElim,
// value 10, is hidden.
bool isVisible(ChannelField field) {
    return static_cast<int>(field) < kVisibleFieldCount;
}

bool isFlag(ChannelField field) {
    switch (field) {
        case ChannelField::ScanAdd:
        case ChannelField::Dtmf:
        case ChannelField::PttId:
        case ChannelField::TailElim:
        case ChannelField::Vox:
        case ChannelField::BusyLock:
            return true;
        default:
            return false;
    }
}

// A code counts only when its tone holds a Tone value: an unset tone and a tone kept as file text
// both give false. The default branch covers the six flags.
bool Channel::hasField(ChannelField field) const {
    switch (field) {
        case ChannelField::RxFreq:
        case ChannelField::TxFreq:
            return frequency(field).isSet();
        case ChannelField::RxTone:
        case ChannelField::TxTone:
            return tone(field).isSet();
        case ChannelField::Power:
            return power.isSet();
        case ChannelField::Bandwidth:
            return bandwidth.isSet();
        case ChannelField::Alias:
            return !alias.empty();
        case ChannelField::RxCode:
            return rxTone.value() != nullptr;
        case ChannelField::TxCode:
            return txTone.value() != nullptr;
        case ChannelField::VoiceMode:
            return voiceMode.isSet();
        default:
            return flag(field).isSet();
    }
}

// Assigning a default Channel unsets every FieldValue and empties the alias, so exists() becomes
// false.
void Channel::clear() {
    *this = Channel{};
}

// Unsetting rxFreq also makes exists() false, while TailElim, Vox, BusyLock and VoiceMode keep
// their states.
void Channel::clearVisible() {
    rxFreq = {};
    rxTone = {};
    txFreq = {};
    txTone = {};
    power = {};
    bandwidth = {};
    scanAdd = {};
    dtmf = {};
    pttId = {};
    alias.clear();
}

void Channel::clearAllButVoiceMode() {
    // The voice mode is moved out before clear and put back after, in whatever state it held,
    // unset or kept text included.
    FieldValue<VoiceMode> kept = std::move(voiceMode);
    clear();
    voiceMode = std::move(kept);
}

void Channel::fillNewChannelDefaults() {
    // Copies the receive field as it stands, a kept text included.
    txFreq = rxFreq;
    rxTone = Tone();
    txTone = Tone();
    power = Power::High;
    bandwidth = Bandwidth::Wide;
    scanAdd = true;
    dtmf = false;
    pttId = false;
    alias.clear();
    tailElim = true;
    vox = false;
    busyLock = false;
    voiceMode = VoiceMode::Off;
}

FieldValue<bool>& Channel::flag(ChannelField field) {
    return flagOf(*this, field);
}

const FieldValue<bool>& Channel::flag(ChannelField field) const {
    return flagOf(*this, field);
}

FieldValue<Tone>& Channel::tone(ChannelField field) {
    // Any field other than RxTone yields txTone; in the same way, any field other than RxFreq
    // yields txFreq below.
    return field == ChannelField::RxTone ? rxTone : txTone;
}

const FieldValue<Tone>& Channel::tone(ChannelField field) const {
    return field == ChannelField::RxTone ? rxTone : txTone;
}

FieldValue<Frequency>& Channel::frequency(ChannelField field) {
    return field == ChannelField::RxFreq ? rxFreq : txFreq;
}

const FieldValue<Frequency>& Channel::frequency(ChannelField field) const {
    return field == ChannelField::RxFreq ? rxFreq : txFreq;
}

FieldValue<Frequency> frequencyFieldOf(std::string_view text) {
    // An exact text becomes a value; any other text is kept, and an empty one leaves the field
    // unset through kept.
    if (const auto frequency = frequencyOfExactText(text)) {
        return *frequency;
    }
    return FieldValue<Frequency>::kept(std::string(text));
}

std::string frequencyFieldText(const FieldValue<Frequency>& frequency) {
    // A value is formatted, a kept text returns unchanged, and an unset field gives an empty
    // string.
    if (const Frequency* value = frequency.value()) {
        return frequencyText(*value);
    }
    const std::string* kept = frequency.keptText();
    return kept != nullptr ? *kept : std::string();
}

}  // namespace hm3300::model
