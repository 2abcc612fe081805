/*
 * Copies the given bytes into the image in place; callers must first make sure holds(address,
 * size) is true.
 */
#include "codec/memory_image.h"

#include <algorithm>
#include <cassert>

namespace hm3300::codec {

void MemoryImage::write(std::uint16_t address, std::span<const std::uint8_t> data) {
    assert(holds(address, data.size()));
    std::copy(data.begin(), data.end(), bytes_.begin() + address);
}

}  // namespace hm3300::codec
