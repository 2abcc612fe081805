#pragma once
// A whole codeplug to the radio's memory and back: encode gives the image a write leaves in
// the radio and which blocks it sends, decode gives the document a read gives.

#include <cstdint>
#include <string_view>
#include <vector>

#include "codec/memory_image.h"
#include "model/codeplug.h"

namespace hm3300::codec {

// A span of memory one write frame sends.
struct Block {
    std::uint16_t address = 0;
    std::uint16_t size = 0;

    bool operator==(const Block&) const = default;
};

struct ImageWrite {
    // The written blocks hold the codeplug; every other byte is erased (0xFF), and in the
    // radio keeps what it held.
    MemoryImage image;
    // The blocks in the order the write sends them: each channel's slot and name slot, the
    // option, DTMF, call and cleared blocks, the password block when ChangePassword is on,
    // the ID and code blocks.
    std::vector<Block> blocks;
};

// `startChannel` is the channel the radio starts on (two hexadecimal digits), or "FF".
// Expects a codeplug that passed checkWritable.
ImageWrite encode(const model::Codeplug& codeplug, std::string_view startChannel);

// `base` with what the image holds: the band ranges (left as they are when the band block is
// erased), the channels and their names, and the radio settings the blocks carry. What the
// radio does not carry (a voice mode a slot leaves out, options of no block) stays `base`'s.
model::Codeplug decode(const MemoryImage& image, model::Codeplug base);

// Selects or adds the four ranges of the band block in `bands`; false, changing nothing,
// when the block is erased.
bool takeBandBlock(std::span<const std::uint8_t> data, model::BandLists& bands);

}  // namespace hm3300::codec
