/*
 * Holds the virtual radio's memory and reads and writes the image file that keeps it. A default
 * RadioMemory is an image with the factory band block written in. write sets the modified mark,
 * and a successful saveImage clears it. loadOrCreateImage creates the file when it is missing and
 * otherwise loads a file only if it has exactly kSize bytes.
 */
#include "vradio/radio_memory.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <system_error>

#include "codec/memory_map.h"
#include "file/file_io.h"
#include "words/message_text.h"

namespace hm3300::vradio {

namespace {

// Upper then lower limit of band 1 receive, band 1 transmit, band 2 receive, band 2
// transmit; each limit is three decimal digits of MHz and a fourth digit 0.
constexpr std::array<std::uint8_t, codec::kBlockSize> kFactoryBandBlock = {
    0x47, 0x00, 0x40, 0x00, 0x47, 0x00, 0x40, 0x00, 0x17, 0x40, 0x13, 0x60, 0x17, 0x40, 0x13, 0x60};

std::string describe(const std::filesystem::path& path, const std::string& problem) {
    return path.string() + ": " + problem;
}

}  // namespace

RadioMemory::RadioMemory() {
    image_.write(codec::kBandBlockAddress, kFactoryBandBlock);
}

void RadioMemory::write(std::uint16_t address, std::span<const std::uint8_t> data) {
    image_.write(address, data);
    modified_ = true;
}

std::optional<std::string> loadOrCreateImage(const std::filesystem::path& path,
                                             RadioMemory& memory) {
    std::error_code error;
    // A file counts as missing only when the check itself succeeds. If the existence check fails,
    // no file is created, and the steps below report what goes wrong.
    if (!std::filesystem::exists(path, error) && !error) {
        // The new factory-fresh memory is saved at once, so the file exists afterwards; if that
        // save fails, its message is returned.
        memory = RadioMemory();
        return saveImage(path, memory);
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return describe(path, "cannot be read as a radio image: " + error.message());
    }
    // The size is checked before anything is read, so a file of the wrong size is reported with
    // its actual size and is not touched.
    if (size != RadioMemory::kSize) {
        return describe(path, "is not a radio image: it has " + std::to_string(size) +
                                  " bytes, an image has exactly " +
                                  std::to_string(RadioMemory::kSize));
    }
    RadioMemory::Bytes bytes{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
        return describe(path, "cannot be read as a radio image");
    }
    // A loaded memory starts out unmodified.
    memory = RadioMemory(bytes);
    return std::nullopt;
}

std::optional<std::string> saveImage(const std::filesystem::path& path, RadioMemory& memory) {
    const RadioMemory::Bytes& bytes = memory.bytes();
    const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // If the replacement fails, the memory stays marked modified, and the reason is returned as
    // English text.
    if (auto error = file::replaceFile(path.string(), contents)) {
        return words::english(*error);
    }
    memory.markSaved();
    return std::nullopt;
}

}  // namespace hm3300::vradio
