#pragma once
// Tone field of a channel slot: a code byte (the CTCSS or DCS position, FF when off) and a
// flag byte telling CTCSS, DCS normal or DCS inverted apart; receive and transmit fields
// differ only in the flag.

#include <string>
#include <string_view>

#include "codec/hex_text.h"
#include "model/channel_values.h"

namespace hm3300::codec {

// Whole-hertz part of a CTCSS tone (63 ... 254) to its code "01" ... "33"; empty if unknown.
std::string encodeCtcss(int key);
// DCS code digits as a decimal number (17 ... 754) to its code "01" ... "6B"; empty if unknown.
std::string encodeDcs(int key);

// A channel's tone to the 4 characters of the field; no tone for an unset field or a kept
// text (refused by the write check).
HexText encodeRxTone(const model::FieldValue<model::Tone>& tone);
HexText encodeTxTone(const model::FieldValue<model::Tone>& tone);

// The tone a 4-character field holds: an unknown flag, or a code beyond the tone list, gives
// no value (the field is left unset).
model::FieldValue<model::Tone> decodeTone(std::string_view field);

}  // namespace hm3300::codec
