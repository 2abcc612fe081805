#pragma once
// The radio-wide blocks of the memory map: what every byte of the option, DTMF, band,
// password, call, ID and code blocks means, both ways. Channel and name slots are in
// codec/channel_slot.h.
//
// Encoders return the bytes a write sends and expect settings that passed checkWritable;
// decoders take the bytes of a block and set what it carries (bytes missing read as erased
// memory, 0xFF).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "codec/memory_image.h"
#include "model/radio_settings.h"

namespace hm3300::codec {

// 16 bytes. `startChannel` is two hexadecimal digits: the first channel in the active band,
// or "FF".
Bytes encodeOptionBlock(const model::RadioSettings& settings, std::string_view startChannel);
void decodeOptionBlock(std::span<const std::uint8_t> data, model::RadioSettings& settings);

// 11 bytes: side keys, DTMF timings, stun, auto reset.
Bytes encodeDtmfBlock(const model::RadioSettings& settings);
void decodeDtmfBlock(std::span<const std::uint8_t> data, model::RadioSettings& settings);

// The four ranges as band texts ("400-470MHz"), in the order BAND_Rx, BAND_Tx, BAND_Rx1,
// BAND_Tx1. An erased block gives "FFF-FFFMHz".
std::array<std::string, 4> decodeBandBlock(std::span<const std::uint8_t> data);

// 6 bytes, one digit each; the default password when Password is not six characters.
// Read, a block that holds anything but six digits gives an empty Password.
Bytes encodePasswordBlock(const model::RadioSettings& settings);
void decodePasswordBlock(std::span<const std::uint8_t> data, model::RadioSettings& settings);

// Call block `block` (0-4) holds Call<2 block> and Call<2 block + 1>.
Bytes encodeCallBlock(int block, const model::RadioSettings& settings);
void decodeCallBlock(int block, std::span<const std::uint8_t> data, model::RadioSettings& settings);

// The blocks at 0x0D00-0x0D70 are always written erased: 16 bytes 0xFF.
Bytes encodeClearedBlock();

// Private and Stun Code.
Bytes encodeIdBlock(const model::RadioSettings& settings);
void decodeIdBlock(std::span<const std::uint8_t> data, model::RadioSettings& settings);

// BOT and EOT.
Bytes encodeCodeBlock(const model::RadioSettings& settings);
void decodeCodeBlock(std::span<const std::uint8_t> data, model::RadioSettings& settings);

}  // namespace hm3300::codec
