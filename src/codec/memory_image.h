#pragma once
// The radio's 4 KiB memory as bytes: what a read fills, what a write leaves in the radio,
// and what the virtual radio keeps. codec/memory_map.h tells where everything lies.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace hm3300::codec {

using Bytes = std::vector<std::uint8_t>;

class MemoryImage {
public:
    static constexpr std::size_t kSize = 4096;
    using Array = std::array<std::uint8_t, kSize>;

    // Erased memory: every byte 0xFF.
    MemoryImage() { bytes_.fill(0xFF); }
    explicit MemoryImage(const Array& bytes) : bytes_(bytes) {}

    // True when `count` bytes from `address` lie inside the memory.
    static bool holds(std::uint32_t address, std::size_t count) {
        return address <= kSize && count <= kSize - address;
    }
    // Both require holds(address, size).
    std::span<const std::uint8_t> read(std::uint16_t address, std::size_t count) const {
        return std::span<const std::uint8_t>(bytes_).subspan(address, count);
    }
    void write(std::uint16_t address, std::span<const std::uint8_t> data);

    const Array& bytes() const { return bytes_; }

    bool operator==(const MemoryImage&) const = default;

private:
    Array bytes_;
};

}  // namespace hm3300::codec
