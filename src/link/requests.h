#pragma once
// The request texts that read and write the radio's memory, as frameBytes takes them.

#include <cstdint>
#include <span>

#include "codec/hex_text.h"

namespace hm3300::link {

using codec::HexText;

// "52" "03" address count: a read command.
HexText readRequest(std::uint16_t address, int byteCount);
// "57" length address data: a write frame.
HexText writeRequest(std::uint16_t address, std::span<const std::uint8_t> data);

}  // namespace hm3300::link
