/*
 * Packs one channel into the 32 hexadecimal characters of its memory slot and one alias into its
 * name slot, and back again. The slot holds the Rx and Tx frequency fields (characters 0-15), the
 * Rx and Tx tone fields (16-23) and FFFF (24-27), then four attribute nibbles at 28-31. Encoder
 * and decoder share these offsets. The last nibble, the direction of the transmit offset, is only
 * written: decoding does not read it, since the two frequencies already carry it.
 */
#include "codec/channel_slot.h"

#include "codec/frequency_codec.h"
#include "codec/name_codec.h"
#include "codec/tone_codec.h"

namespace hm3300::codec {

namespace {

using model::Bandwidth;
using model::Channel;
using model::Power;
using model::VoiceMode;

constexpr std::size_t kSlotLength = 32;
// Two characters per name byte.
constexpr std::size_t kNameFieldLength = 2 * kNameLength;
// Fills characters 24-27 of a channel slot and the last four characters of a name slot.
const HexText kConstantBytes = "FFFF";

// Positions of the four attribute nibbles in the slot text.
constexpr std::size_t kPowerNibble = 28;
constexpr std::size_t kVoiceNibble = 29;
constexpr std::size_t kSwitchNibble = 30;

// 0 same frequency, 1 transmit above receive, 2 transmit below. A frequency that is no value
// (refused by the write check) counts as the same.
unsigned shiftNibble(const Channel& channel) {
    const model::Frequency* rx = channel.rxFreq.value();
    const model::Frequency* tx = channel.txFreq.value();
    if (rx == nullptr || tx == nullptr || *rx == *tx) {
        return 0;
    }
    // Rx 145.000 with Tx 145.600 gives 1.
    return *tx > *rx ? 1 : 2;
}

// Tail elimination counts as on unless it is off or a kept text.
unsigned voiceNibble(const Channel& channel) {
    // Bit 0 is tail elimination and bit 1 is always set; the voice mode adds to bits 2-3.
    // Scrambler with tail elimination off gives 2 + 8 = 10, written A. Any other voice mode leaves
    // bits 2-3 clear.
    unsigned nibble = !channel.tailElim.isSet() || channel.tailElim.is(true) ? 3 : 2;
    if (channel.voiceMode.is(VoiceMode::Off)) {
        nibble += 12;
    } else if (channel.voiceMode.is(VoiceMode::Scrambler)) {
        nibble += 8;
    } else if (channel.voiceMode.is(VoiceMode::Compander)) {
        nibble += 4;
    }
    return nibble;
}

// A set bit is a switch that is off.
unsigned switchNibble(const Channel& channel) {
    // Only an explicit false sets a bit, so an unset switch is written as on. VOX and PTT ID off
    // give 4 + 1 = 5.
    const auto off = [](const model::FieldValue<bool>& flag) { return flag.is(false) ? 1u : 0u; };
    return 8 * off(channel.scanAdd) + 4 * off(channel.vox) + 2 * off(channel.dtmf) +
           off(channel.pttId);
}

void decodeVoiceNibble(int nibble, Channel& channel) {
    // Nibble A: 10 % 2 is 0, so tail elimination is off, and 10 / 4 is 2, so the mode is
    // Scrambler.
    channel.tailElim = nibble % 2 == 1;
    switch (nibble / 4) {
        case 1:
            channel.voiceMode = VoiceMode::Compander;
            break;
        case 2:
            channel.voiceMode = VoiceMode::Scrambler;
            break;
        case 3:
            channel.voiceMode = VoiceMode::Off;
            break;
        default:
            break;  // the radio carries no voice mode: the channel keeps its own
    }
}

void decodeSwitchNibble(int nibble, Channel& channel) {
    // A clear bit means on, the inverse of switchNibble.
    channel.pttId = (nibble & 1) == 0;
    channel.dtmf = (nibble & 2) == 0;
    channel.vox = (nibble & 4) == 0;
    channel.scanAdd = (nibble & 8) == 0;
}

}  // namespace

HexText encodeChannelSlot(const Channel& channel) {
    if (!channel.exists()) {
        return HexText(kSlotLength, 'F');
    }
    // Concatenated in slot order so that the decoder's fixed offsets line up.
    HexText slot = encodeFrequency(channel.rxFreq) + encodeFrequency(channel.txFreq) +
                   encodeRxTone(channel.rxTone) + encodeTxTone(channel.txTone) + kConstantBytes;
    slot += encodePowerNibble(channel);
    slot += hexDigit(voiceNibble(channel));
    slot += hexDigit(switchNibble(channel));
    slot += hexDigit(shiftNibble(channel));
    return slot;
}

char encodePowerNibble(const Channel& channel) {
    if (!channel.power.isSet() && !channel.bandwidth.isSet() && !channel.busyLock.isSet()) {
        return 'F';
    }
    // Bit 1 is always set. High power, narrow bandwidth and busy lock on give 2 + 8 = 10, written
    // A.
    unsigned nibble = 2;
    nibble += channel.power.is(Power::High) ? 8 : 0;
    nibble += channel.bandwidth.is(Bandwidth::Wide) ? 4 : 0;
    nibble += channel.busyLock.is(false) ? 1 : 0;
    return hexDigit(nibble);
}

void decodeChannelSlot(Channel& channel, std::string_view slot) {
    // Clearing first means an empty slot leaves none of the channel's earlier values behind except
    // the voice mode, which a slot may not carry.
    channel.clearAllButVoiceMode();
    const HexText h = normalizedField(slot, kSlotLength);
    if (h.starts_with("FF")) {
        return;
    }
    channel.rxFreq = decodeFrequency(std::string_view(h).substr(0, 8));
    channel.txFreq = decodeFrequency(std::string_view(h).substr(8, 8));
    channel.rxTone = decodeTone(std::string_view(h).substr(16, 4));
    channel.txTone = decodeTone(std::string_view(h).substr(20, 4));
    decodePowerNibble(h[kPowerNibble], channel);
    decodeVoiceNibble(hexValue(h[kVoiceNibble]), channel);
    decodeSwitchNibble(hexValue(h[kSwitchNibble]), channel);
}

void decodePowerNibble(char nibble, Channel& channel) {
    // The single character is normalised before it is read. F, written for a channel with all
    // three fields unset, reads back as High, Wide and busy lock off.
    const int value = hexValue(normalizedField({&nibble, 1}, 1).front());
    channel.power = value & 8 ? Power::High : Power::Low;
    channel.bandwidth = value & 4 ? Bandwidth::Wide : Bandwidth::Narrow;
    channel.busyLock = (value & 1) == 0;
}

HexText encodeNameSlot(std::string_view alias) {
    // Cut to the six bytes of the field; the write check refuses longer names.
    return encodeText(alias).substr(0, kNameFieldLength) + kConstantBytes;
}

std::string decodeNameSlot(std::string_view slot) {
    const std::string name = decodeText(slot.substr(0, kNameFieldLength));
    // Trims blanks at both ends: a field reading "  AB  " gives "AB", and a field of blanks only
    // gives an empty alias.
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace hm3300::codec
