#pragma once
// Whether the radio holds what a write left in it. Every byte the write sent is compared
// but one: the option block's first byte, the channel the radio starts on, where the radio
// keeps the channel it is on and moves it itself. Bytes the write does not send (the band
// block, the DTMF block's last five bytes, the password block's last ten, the password
// block when the password is not changed, memory outside every block) are not compared.
//
// A byte that differs is named by the fields it changes: decoded, the radio's bytes give
// another value to a channel's field, to a channel as a whole, or to an option. A byte that
// changes no value (a constant byte, a cleared block) is named by its block and offset.

#include <cstdint>
#include <vector>

#include "codec/image_codec.h"
#include "compare/difference.h"
#include "model/codeplug.h"

namespace hm3300::compare {

// The byte at `address` is the radio's own to change, and is not compared.
bool radioKeeps(std::uint16_t address);

// Where `radio` does not hold what `write` left: channel fields and channels, then options,
// then bytes by address; the left side is what was written, the right what the radio holds.
// `written` is the codeplug the write encoded, which gives what no block carries.
std::vector<Difference> compareImages(const codec::ImageWrite& write,
                                      const codec::MemoryImage& radio,
                                      const model::Codeplug& written);

}  // namespace hm3300::compare
