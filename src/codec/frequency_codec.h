#pragma once
// Frequency field of a channel slot: 4 bytes, the first six decimal digits of the frequency
// as packed BCD, then the part below 1 kHz in units of 62.5 Hz.
// 145.12500 <-> 14 51 25 00, 438.00625 <-> 43 80 06 04, unset <-> FF FF FF FF.

#include <string>
#include <string_view>

#include "codec/hex_text.h"
#include "model/channel.h"

namespace hm3300::codec {

// `frequency` is unset or a raster frequency (model::isRasterFrequency). A kept text still
// gives 8 hex digits (non-digits read as 0, the part below 1 kHz rounded to 62.5 Hz); the
// write check refuses such texts.
HexText encodeFrequency(const model::FieldValue<model::Frequency>& frequency);

// Any 8 hexadecimal characters; a field starting "FF" is no frequency (unset). Digits that
// are no decimal digits, or a part below 1 kHz beyond 99 units of 10 Hz, give the field's
// text as a kept text ("A5F.12300").
model::FieldValue<model::Frequency> decodeFrequency(std::string_view field);

}  // namespace hm3300::codec
