#pragma once
// The radio's 4 KiB memory, with what was written since it was last saved, and the image
// file that keeps it between sessions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "codec/memory_image.h"

namespace hm3300::vradio {

class RadioMemory {
public:
    static constexpr std::size_t kSize = codec::MemoryImage::kSize;
    using Bytes = codec::MemoryImage::Array;

    // A radio fresh from the factory: erased (0xFF) but for its band block,
    // 400-470 MHz on band 1 and 136-174 MHz on band 2.
    RadioMemory();
    explicit RadioMemory(const Bytes& bytes) : image_(bytes) {}

    // True when `count` bytes from `address` lie inside the memory.
    static bool holds(std::uint32_t address, std::size_t count) {
        return codec::MemoryImage::holds(address, count);
    }
    // Both require holds(address, size).
    std::span<const std::uint8_t> read(std::uint16_t address, std::size_t count) const {
        return image_.read(address, count);
    }
    void write(std::uint16_t address, std::span<const std::uint8_t> data);

    const codec::MemoryImage& image() const { return image_; }
    const Bytes& bytes() const { return image_.bytes(); }
    // Written to since the last save.
    bool modified() const { return modified_; }
    void markSaved() { modified_ = false; }

private:
    codec::MemoryImage image_;
    bool modified_ = false;
};

// Loads the image at `path`, or creates it with a factory-fresh memory when no file is
// there. Returns the reason when the file cannot be used: unreadable, or not exactly
// kSize bytes (such a file is left untouched).
std::optional<std::string> loadOrCreateImage(const std::filesystem::path& path,
                                             RadioMemory& memory);

// Writes a temporary file beside `path` and renames it over `path`, so a failed save
// leaves the old image intact. Marks the memory saved on success, else returns the reason.
std::optional<std::string> saveImage(const std::filesystem::path& path, RadioMemory& memory);

}  // namespace hm3300::vradio
