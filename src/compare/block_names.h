#pragma once
// The blocks of the radio's memory by the names messages give them: "channel 12 slot",
// "alias of channel 12", "option block", "call block 2", "cleared block 3", ...

#include <cstdint>

#include "model/message.h"

namespace hm3300::compare {

// The start of the block that holds the byte at `address`: a name slot's 8 bytes, or the 16
// bytes every other block is read as.
std::uint16_t blockStart(std::uint16_t address);

// The block that starts at `address`; a start no block has is named by its address
// ("0x0D40").
model::Message blockName(std::uint16_t address);

}  // namespace hm3300::compare
