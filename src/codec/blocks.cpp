/*
 * Translates the radio-wide settings to the byte blocks a write sends, and back again. Each
 * encoder spells its block as hexadecimal text, two characters per byte, built from constants and
 * single digits, then converts the text to bytes. Each decoder normalises the bytes it reads to
 * text of the block's length and takes nibbles or bytes at fixed character positions. The encoder
 * and decoder of a block must agree on every position: in the option block, for example, Squelch
 * is character 7 in both. The call, ID and code blocks share one pair of helpers for their two
 * DTMF code fields.
 */
#include "codec/blocks.h"

#include <cassert>

#include "codec/dtmf_codec.h"
#include "codec/hex_text.h"
#include "codec/memory_map.h"
#include "codec/option_byte.h"

namespace hm3300::codec {

namespace {

using model::Option;

// The block an encoder spelled digit by digit.
Bytes bytesOf(std::string_view hex) {
    // Callers pass text they built to an even length of hexadecimal digits, so the conversion is
    // expected to succeed and its result is used without a check.
    return hexTextToBytes(hex).value();
}

// The nibble at character `index` (0-based) of a normalised block.
int nibble(std::string_view block, std::size_t index) {
    return hexValue(block[index]);
}

// The byte starting at byte `index` of a normalised block.
int byteOf(std::string_view block, std::size_t index) {
    // Two characters per byte, so byte 4 is characters 8 and 9.
    return byteAt(block, 2 * index);
}

bool bit(int value, int position) {
    return ((value >> position) & 1) != 0;
}

// Index fields hold one digit; indexes are validated before a write, the low nibble
// keeps a frame its length whatever happens.
char digit(int value) {
    return hexDigit(static_cast<unsigned>(value));
}

// Gives 1 << position when the flag is on, so that several flags added together form one nibble:
// VoxRX and EMG on give 1 + 4 = 5.
int flagBit(const model::RadioSettings& settings, Option option, int position) {
    return settings.flag(option) ? 1 << position : 0;
}

// The inverse of flagBit: the bit is set while the flag is off, which is how Key_Lock and Exp_Freq
// are stored.
int clearedWhenOn(const model::RadioSettings& settings, Option option, int position) {
    return settings.flag(option) ? 0 : 1 << position;
}

// A number in the radio's units (10 ms, half a second), truncated, as one byte.
HexText radioUnitsOf(const model::RadioSettings& settings, Option option) {
    const double unit = model::optionDefinition(option).radioUnit;
    // Truncation drops any remainder: 250 with a unit of 10 gives 25, written "19", and 255 gives
    // the same byte.
    return hexByte(static_cast<unsigned>(settings.number(option) / unit));
}

void setFromRadioUnits(model::RadioSettings& settings, Option option, int units) {
    // Multiplies back, so a round trip returns the value rounded down to a whole number of units.
    settings.setNumber(option, units * model::optionDefinition(option).radioUnit);
}

HexText twoCodeFields(std::string_view first, std::string_view second) {
    // The two fields sit back to back; the decoder takes each one as 16 characters.
    return encodeDtmfCodeField(first) + encodeDtmfCodeField(second);
}

void decodeTwoCodeFields(std::span<const std::uint8_t> data, model::RadioSettings& settings,
                         Option first, Option second) {
    // Normalising to the full block length means the fixed offsets 0-15 and 16-31 exist whatever
    // was read.
    const HexText block = normalizedField(toHexText(data), 2 * kBlockSize);
    settings.setText(first, decodeDtmfCodeField(std::string_view(block).substr(0, 16)));
    settings.setText(second, decodeDtmfCodeField(std::string_view(block).substr(16, 16)));
}

}  // namespace

// Characters 0-1 are startChannel and 2-5 the constant 8002. Each setting's position follows from
// the lengths before it, so the assert holds only when startChannel and the option byte are two
// characters each.
Bytes encodeOptionBlock(const model::RadioSettings& s, std::string_view startChannel) {
    HexText block(startChannel);
    block += "8002";
    block += {'0', digit(s.choice(Option::Squelch))};
    block += encodeOptionByte(s);
    block += {'0', digit(s.choice(Option::step))};
    block += {'0', digit(s.choice(Option::TOT))};
    // APO takes a full byte, characters 14-15; the decoder reads back only character 15.
    block += hexByte(static_cast<unsigned>(s.choice(Option::APO)));
    // Keys nibble: Band is bit 0, MR_freq_MR_CH is bit 1, bit 2 is always set, and bit 3 is set
    // while Key_Lock is off. Band 1, MR 0 and Key_Lock on give 1 + 0 + 4 + 0 = 5.
    block += digit(s.choice(Option::Band) + 2 * s.choice(Option::MR_freq_MR_CH) + 4 +
                   clearedWhenOn(s, Option::Key_Lock, 3));
    block += '9';
    block += digit(flagBit(s, Option::VoxRX, 0) + flagBit(s, Option::FM_Enable, 1) +
                   flagBit(s, Option::EMG, 2) + clearedWhenOn(s, Option::Exp_Freq, 3));
    block += "FFF0";
    // Stored one above the choice: choice 2 is written as 3.
    block += digit(s.choice(Option::VoxSQL) + 1);
    block += {'0', digit(s.choice(Option::VoxDelay))};
    // Bit 0 of this nibble is always set; Strip, DTMF_Beep and Auto_ACK take bits 1 to 3.
    block += digit(1 + flagBit(s, Option::Strip, 1) + flagBit(s, Option::DTMF_Beep, 2) +
                   flagBit(s, Option::Auto_ACK, 3));
    // Only the low two bits of Monitor fit here, beside ACK_Decode in bit 2 and DTMF_Side in bit
    // 3.
    block += digit((s.choice(Option::Monitor) & 3) + flagBit(s, Option::ACK_Decode, 2) +
                   flagBit(s, Option::DTMF_Side, 3));
    // Bits 0-2 are always set, so this digit is either 7 or F.
    block += digit(7 + flagBit(s, Option::Display_PTT_ID, 3));
    block += digit(s.choice(Option::PTT_ID));
    block += 'F';
    block += digit(s.choice(Option::Group));
    assert(block.size() == 2 * kBlockSize);
    return bytesOf(block);
}

// Reads the positions encodeOptionBlock writes. Characters 0-6, 10, 12, 14, 17, 19-22, 24 and 30
// hold the start channel, constants or APO's high digit and are not read.
void decodeOptionBlock(std::span<const std::uint8_t> data, model::RadioSettings& s) {
    const HexText block = normalizedField(toHexText(data), 2 * kBlockSize);
    // Squelch, step and TOT are meant as one decimal digit; a nibble A-F is taken as its
    // value, which the write check then reports as outside the list.
    s.setChoice(Option::Squelch, nibble(block, 7));
    decodeOptionByte(std::string_view(block).substr(8, 2), s);
    s.setChoice(Option::step, nibble(block, 11));
    s.setChoice(Option::TOT, nibble(block, 13));
    s.setChoice(Option::APO, nibble(block, 15));

    const int keys = nibble(block, 16);
    s.setChoice(Option::Band, bit(keys, 0) ? 1 : 0);
    s.setChoice(Option::MR_freq_MR_CH, bit(keys, 1) ? 1 : 0);
    // A clear bit 3 means the lock is on, mirroring clearedWhenOn.
    s.setFlag(Option::Key_Lock, !bit(keys, 3));

    const int switches = nibble(block, 18);
    s.setFlag(Option::VoxRX, bit(switches, 0));
    s.setFlag(Option::FM_Enable, bit(switches, 1));
    s.setFlag(Option::EMG, bit(switches, 2));
    s.setFlag(Option::Exp_Freq, !bit(switches, 3));

    const int voxLevel = nibble(block, 23);
    const int voxLevels = model::optionDefinition(Option::VoxSQL).itemCount;
    // Undoes the encoder's +1, so nibble 3 gives choice 2. A nibble above the item count falls
    // back to choice 2; an erased F does this whenever the list has fewer than 15 items.
    s.setChoice(Option::VoxSQL, voxLevel > voxLevels ? 2 : voxLevel - 1);
    const int voxDelay = nibble(block, 25);
    const int voxDelays = model::optionDefinition(Option::VoxDelay).itemCount;
    // VoxDelay is stored as it is, with the same fallback to 2.
    s.setChoice(Option::VoxDelay, voxDelay > voxDelays ? 2 : voxDelay);

    const int decode = nibble(block, 26);
    s.setFlag(Option::Strip, bit(decode, 1));
    s.setFlag(Option::DTMF_Beep, bit(decode, 2));
    s.setFlag(Option::Auto_ACK, bit(decode, 3));
    const int monitor = nibble(block, 27);
    s.setChoice(Option::Monitor, monitor & 3);
    s.setFlag(Option::ACK_Decode, bit(monitor, 2));
    s.setFlag(Option::DTMF_Side, bit(monitor, 3));

    s.setFlag(Option::Display_PTT_ID, bit(nibble(block, 28), 3));
    // Only values 0-3 are kept: nibble 6 gives 2.
    s.setChoice(Option::PTT_ID, nibble(block, 29) % 4);
    // Group codes 8 to 15 stand for no group the radio knows; the option keeps its value.
    if (const int group = nibble(block, 31); group <= 7) {
        s.setChoice(Option::Group, group);
    }
}

// Layout: FFFFF, the spare key digit at character 5, F, the key digit at 7, then one byte each for
// the five timings (bytes 4-8). After these come the stun digit at 18, the stun type at 19 and
// Auto_Reset as byte 10, 22 characters in all.
Bytes encodeDtmfBlock(const model::RadioSettings& s) {
    HexText block = "FFFFF";
    block += digit(s.choice(Option::SpareKeyAssignment));
    block += 'F';
    block += digit(s.choice(Option::Key_Assignment));
    block += radioUnitsOf(s, Option::Digit_Time);
    block += radioUnitsOf(s, Option::Digit_Space);
    block += radioUnitsOf(s, Option::First_Digit);
    block += radioUnitsOf(s, Option::Pretime);
    block += radioUnitsOf(s, Option::StarHashDelay);
    // Stun is bit 3 of character 18: F when on, 7 when off.
    block += s.flag(Option::Stun) ? 'F' : '7';
    block += digit(s.choice(Option::Stun_Type));
    block += radioUnitsOf(s, Option::Auto_Reset);
    assert(block.size() == 2 * kDtmfBlockWriteSize);
    return bytesOf(block);
}

void decodeDtmfBlock(std::span<const std::uint8_t> data, model::RadioSettings& s) {
    // Normalised to a full block although the encoder writes 11 bytes, so every position read
    // below lies inside the text.
    const HexText block = normalizedField(toHexText(data), 2 * kBlockSize);
    s.setChoice(Option::SpareKeyAssignment, nibble(block, 5) % 4);
    s.setChoice(Option::Key_Assignment, nibble(block, 7) % 4);
    setFromRadioUnits(s, Option::Digit_Time, byteOf(block, 4));
    setFromRadioUnits(s, Option::Digit_Space, byteOf(block, 5));
    setFromRadioUnits(s, Option::First_Digit, byteOf(block, 6));
    setFromRadioUnits(s, Option::Pretime, byteOf(block, 7));
    setFromRadioUnits(s, Option::StarHashDelay, byteOf(block, 8));
    // Dividing by 8 tests bit 3: F or 8 give on, 7 gives off.
    s.setFlag(Option::Stun, nibble(block, 18) / 8 == 1);
    s.setChoice(Option::Stun_Type, bit(nibble(block, 19), 0) ? 1 : 0);
    setFromRadioUnits(s, Option::Auto_Reset, byteOf(block, 10));
}

std::array<std::string, 4> decodeBandBlock(std::span<const std::uint8_t> data) {
    const HexText block = normalizedField(toHexText(data), 2 * kBlockSize);
    std::array<std::string, 4> ranges;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        // Each range is the upper limit, then the lower; a limit is its first three digits.
        const std::string_view range = std::string_view(block).substr(8 * i, 8);
        // A range reading 47004000 gives 400-470MHz; the fourth digit of each limit is dropped.
        ranges[i] = std::string(range.substr(4, 3)) + "-" + std::string(range.substr(0, 3)) + "MHz";
    }
    return ranges;
}

// Each password digit becomes one byte with a 0 high nibble: 123456 gives 01 02 03 04 05 06.
Bytes encodePasswordBlock(const model::RadioSettings& s) {
    HexText block;
    for (char c : model::effectivePassword(s.text(Option::Password))) {
        block += {'0', c};
    }
    return bytesOf(block);
}

void decodePasswordBlock(std::span<const std::uint8_t> data, model::RadioSettings& s) {
    const HexText block = normalizedField(toHexText(data), 2 * kPasswordBlockWriteSize);
    std::string password;
    // Takes the odd characters, the low nibble of each byte, undoing the encoder's 0 prefix.
    for (std::size_t i = 1; i < block.size(); i += 2) {
        password += block[i];
    }
    // An erased block ("FFFFFF") or any nibble that is no digit: the radio has no password
    // set. The password field shows digits only, so it and the document both stay empty.
    s.setText(Option::Password, model::isRadioPassword(password) ? password : std::string());
}

// Block 2, for example, holds the texts of callOption(4) and callOption(5).
Bytes encodeCallBlock(int block, const model::RadioSettings& s) {
    return bytesOf(twoCodeFields(s.text(model::callOption(2 * block)),
                                 s.text(model::callOption(2 * block + 1))));
}

void decodeCallBlock(int block, std::span<const std::uint8_t> data, model::RadioSettings& s) {
    decodeTwoCodeFields(data, s, model::callOption(2 * block), model::callOption(2 * block + 1));
}

Bytes encodeClearedBlock() {
    return Bytes(kBlockSize, 0xFF);
}

Bytes encodeIdBlock(const model::RadioSettings& s) {
    // Private fills the first 16 characters and Stun_Code the second 16, the split decodeIdBlock
    // reads back.
    return bytesOf(twoCodeFields(s.text(Option::Private), s.text(Option::Stun_Code)));
}

void decodeIdBlock(std::span<const std::uint8_t> data, model::RadioSettings& s) {
    decodeTwoCodeFields(data, s, Option::Private, Option::Stun_Code);
}

Bytes encodeCodeBlock(const model::RadioSettings& s) {
    return bytesOf(twoCodeFields(s.text(Option::BOT), s.text(Option::EOT)));
}

void decodeCodeBlock(std::span<const std::uint8_t> data, model::RadioSettings& s) {
    decodeTwoCodeFields(data, s, Option::BOT, Option::EOT);
}

}  // namespace hm3300::codec
