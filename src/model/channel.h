#pragma once
// One channel memory: its frequencies, tones, power, bandwidth, switches, voice mode and
// alias, each a value (channel_values.h). The channel exists exactly when it has a receive
// frequency.

#include <span>
#include <string>
#include <string_view>

#include "model/channel_values.h"
#include "model/frequency.h"

namespace hm3300::model {

// The fields in grid column order (RxFreq is column 1), then the hidden attributes; this is
// also the order of the fields in a codeplug file line. RxCode and TxCode are the tone list
// indexes of the tones, which files carry beside them.
enum class ChannelField {
    RxFreq,
    RxTone,
    TxFreq,
    TxTone,
    Power,
    Bandwidth,
    ScanAdd,
    Dtmf,
    PttId,
    Alias,
    TailElim,
    Vox,
    BusyLock,
    RxCode,
    TxCode,
    VoiceMode,
};

inline constexpr int kChannelFieldCount = 16;
inline constexpr int kVisibleFieldCount = 10;

// Every field, in order.
std::span<const ChannelField> allChannelFields();
std::string_view fieldName(ChannelField field);
bool isVisible(ChannelField field);
// ScanAdd, Dtmf, PttId, TailElim, Vox and BusyLock: the fields that are on or off.
bool isFlag(ChannelField field);

struct Channel {
    FieldValue<Frequency> rxFreq;
    FieldValue<Tone> rxTone;
    FieldValue<Frequency> txFreq;
    FieldValue<Tone> txTone;
    FieldValue<Power> power;
    FieldValue<Bandwidth> bandwidth;
    FieldValue<bool> scanAdd;
    FieldValue<bool> dtmf;
    FieldValue<bool> pttId;
    std::string alias;
    FieldValue<bool> tailElim;
    FieldValue<bool> vox;
    FieldValue<bool> busyLock;
    FieldValue<VoiceMode> voiceMode;

    bool exists() const { return rxFreq.isSet(); }
    // Whether `field` is set; the alias when it is not empty, the codes when their tone holds
    // a value.
    bool hasField(ChannelField field) const;

    // Empties every field.
    void clear();
    // Empties RxFreq to Alias; the hidden attributes stay.
    void clearVisible();
    // Empties every field but VoiceMode, which the radio does not carry for every channel:
    // reading such a channel leaves the mode it had.
    void clearAllButVoiceMode();

    // Fills the fields of a channel whose receive frequency was just entered: the transmit
    // frequency is the receive one, no tones, high power, wide band, scan add and tail
    // elimination on, the other switches and the voice mode off, no alias.
    void fillNewChannelDefaults();

    // The flag `field` (isFlag).
    FieldValue<bool>& flag(ChannelField field);
    const FieldValue<bool>& flag(ChannelField field) const;
    // RxTone or TxTone.
    FieldValue<Tone>& tone(ChannelField field);
    const FieldValue<Tone>& tone(ChannelField field) const;
    // RxFreq or TxFreq.
    FieldValue<Frequency>& frequency(ChannelField field);
    const FieldValue<Frequency>& frequency(ChannelField field) const;

    bool operator==(const Channel&) const = default;
};

// The text of a frequency field: the frequency's text (frequencyText), a kept text as it is,
// or nothing.
std::string frequencyFieldText(const FieldValue<Frequency>& frequency);
// The frequency field a text gives: the frequency of a text in the form the program writes
// (frequencyOfExactText), any other text kept, nothing for an empty one.
FieldValue<Frequency> frequencyFieldOf(std::string_view text);

}  // namespace hm3300::model
