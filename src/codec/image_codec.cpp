/*
 * Converts a whole codeplug to a memory image and back by walking the memory map. encode sends
 * each channel's slot and name slot, then the option, DTMF, call and cleared blocks, then the
 * password block when ChangePassword is on, then the ID and code blocks. All of these go through
 * an ImageWriter, which writes the bytes into the image and records each block's address and size
 * in call order. decode starts from a codeplug the caller passes and overwrites it with what the
 * read blocks hold, beginning with the band ranges.
 */
#include "codec/image_codec.h"

#include "codec/blocks.h"
#include "codec/channel_slot.h"
#include "codec/hex_text.h"
#include "codec/memory_map.h"

namespace hm3300::codec {

namespace {

using model::Option;

// The band block's ranges as read from a radio whose band block is erased.
constexpr std::string_view kErasedBand = "FFF-FFFMHz";

class ImageWriter {
public:
    // Each put updates the image and the block list together, so the list order is the order of
    // the calls.
    void put(std::uint16_t address, std::span<const std::uint8_t> data) {
        write_.image.write(address, data);
        write_.blocks.push_back({address, static_cast<std::uint16_t>(data.size())});
    }
    void putHex(std::uint16_t address, std::string_view hex) { put(address, bytesOf(hex)); }
    // Moves the result out, so the writer is meant to be used once and then discarded.
    ImageWrite take() { return std::move(write_); }

private:
    static Bytes bytesOf(std::string_view hex) { return hexTextToBytes(hex).value(); }
    ImageWrite write_;
};

}  // namespace

ImageWrite encode(const model::Codeplug& codeplug, std::string_view startChannel) {
    const model::RadioSettings& settings = codeplug.settings;
    ImageWriter writer;
    // Channels are numbered from 1 to kChannelCount inclusive.
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const model::Channel& row = codeplug.channels.row(channel);
        writer.putHex(channelSlotAddress(channel), encodeChannelSlot(row));
        writer.putHex(nameSlotAddress(channel), encodeNameSlot(row.alias));
    }
    writer.put(kOptionBlockAddress, encodeOptionBlock(settings, startChannel));
    writer.put(kDtmfBlockAddress, encodeDtmfBlock(settings));
    for (int block = 0; block < kCallBlockCount; ++block) {
        writer.put(callBlockAddress(block), encodeCallBlock(block, settings));
    }
    for (int block = 0; block < kClearedBlockCount; ++block) {
        writer.put(clearedBlockAddress(block), encodeClearedBlock());
    }
    // Without ChangePassword the password block is neither put in the image nor listed, so the
    // radio keeps the password it holds.
    if (settings.flag(Option::ChangePassword)) {
        writer.put(kPasswordBlockAddress, encodePasswordBlock(settings));
    }
    writer.put(kIdBlockAddress, encodeIdBlock(settings));
    writer.put(kCodeBlockAddress, encodeCodeBlock(settings));
    return writer.take();
}

bool takeBandBlock(std::span<const std::uint8_t> data, model::BandLists& bands) {
    const auto ranges = decodeBandBlock(data);
    // Only the first range is tested. When it reads as erased, the whole block counts as erased
    // and the band lists stay as they were.
    if (ranges[0] == kErasedBand) {
        return false;
    }
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        // Range i goes to the list that kBandListIds names at the same index.
        model::selectOrAddBand(bands[model::kBandListIds[i]], ranges[i]);
    }
    return true;
}

// base is taken by value and returned changed, so the caller's codeplug is left untouched.
model::Codeplug decode(const MemoryImage& image, model::Codeplug base) {
    // The result is ignored: an erased band block simply leaves base's bands as they are.
    takeBandBlock(image.read(kBandBlockAddress, kBlockSize), base.bands);
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        model::Channel& row = base.channels.row(channel);
        decodeChannelSlot(row, toHexText(image.read(channelSlotAddress(channel), kBlockSize)));
        row.alias = decodeNameSlot(toHexText(image.read(nameSlotAddress(channel), kNameSlotSize)));
    }
    model::RadioSettings& settings = base.settings;
    decodeOptionBlock(image.read(kOptionBlockAddress, kBlockSize), settings);
    decodeDtmfBlock(image.read(kDtmfBlockAddress, kBlockSize), settings);
    for (int block = 0; block < kCallBlockCount; ++block) {
        decodeCallBlock(block, image.read(callBlockAddress(block), kBlockSize), settings);
    }
    decodeCodeBlock(image.read(kCodeBlockAddress, kBlockSize), settings);
    // Read even though a write sends this block only with ChangePassword on; a block holding
    // anything but six digits gives an empty Password.
    decodePasswordBlock(image.read(kPasswordBlockAddress, kBlockSize), settings);
    decodeIdBlock(image.read(kIdBlockAddress, kBlockSize), settings);
    return base;
}

}  // namespace hm3300::codec
