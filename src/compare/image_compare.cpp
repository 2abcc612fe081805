#include "compare/image_compare.h"

#include <algorithm>
#include <array>

#include "codec/memory_map.h"
#include "compare/codeplug_compare.h"

namespace hm3300::compare {

namespace {

using Kind = Difference::Kind;

// The channels and options `image` gives, the rest taken from `written`.
struct Decoded {
    model::ChannelTable channels;
    model::RadioSettings settings;
};

Decoded decoded(const codec::MemoryImage& image, const model::Codeplug& written) {
    model::Codeplug codeplug = codec::decode(image, written);
    return {std::move(codeplug.channels), std::move(codeplug.settings)};
}

std::vector<Difference> fieldDifferences(const Decoded& left, const Decoded& right) {
    std::vector<Difference> differences = compareChannels(left.channels, right.channels);
    for (Difference& option : compareSettings(left.settings, right.settings)) {
        differences.push_back(std::move(option));
    }
    return differences;
}

// Channel and field, or option: the same value in two comparisons.
bool sameSubject(const Difference& a, const Difference& b) {
    return a.kind == b.kind && a.channel == b.channel && a.field == b.field && a.option == b.option;
}

// A channel one side holds and the other does not is one difference: it names every byte
// of the channel's slot and name slot.
bool inSlotsOf(const Difference& channel, std::uint16_t address) {
    const auto within = [address](std::uint16_t start, int size) {
        return address >= start && address < start + size;
    };
    return channel.kind == Difference::Kind::Channel &&
           (within(codec::channelSlotAddress(channel.channel), codec::kBlockSize) ||
            within(codec::nameSlotAddress(channel.channel), codec::kNameSlotSize));
}

void setByte(codec::MemoryImage& image, std::uint16_t address, std::uint8_t value) {
    const std::array<std::uint8_t, 1> byte{value};
    image.write(address, byte);
}

}  // namespace

bool radioKeeps(std::uint16_t address) {
    return address == codec::kOptionBlockAddress;
}

std::vector<Difference> compareImages(const codec::ImageWrite& write,
                                      const codec::MemoryImage& radio,
                                      const model::Codeplug& written) {
    // The image the write left, with the radio's bytes wherever a compared byte differs.
    codec::MemoryImage held = write.image;
    std::vector<std::uint16_t> differing;
    for (const codec::Block& block : write.blocks) {
        for (std::uint16_t address = block.address; address < block.address + block.size;
             ++address) {
            const std::uint8_t byte = radio.bytes()[address];
            if (!radioKeeps(address) && byte != write.image.bytes()[address]) {
                setByte(held, address, byte);
                differing.push_back(address);
            }
        }
    }
    if (differing.empty()) {
        return {};
    }
    std::sort(differing.begin(), differing.end());
    const Decoded sent = decoded(write.image, written);
    std::vector<Difference> differences = fieldDifferences(sent, decoded(held, written));
    const std::size_t fields = differences.size();
    // A byte is named by the fields it changes on its own; one that changes none of the
    // values found different is named by its address.
    for (std::uint16_t address : differing) {
        const auto found = differences.begin();
        const auto foundEnd = differences.begin() + static_cast<std::ptrdiff_t>(fields);
        if (std::any_of(found, foundEnd,
                        [&](const Difference& d) { return inSlotsOf(d, address); })) {
            continue;
        }
        codec::MemoryImage alone = write.image;
        setByte(alone, address, radio.bytes()[address]);
        const auto changed = fieldDifferences(sent, decoded(alone, written));
        const bool named = std::any_of(changed.begin(), changed.end(), [&](const Difference& d) {
            return std::any_of(found, foundEnd,
                               [&](const Difference& field) { return sameSubject(d, field); });
        });
        if (!named) {
            differences.push_back(
                {.kind = Kind::Byte,
                 .address = address,
                 .left = {.number = static_cast<double>(write.image.bytes()[address])},
                 .right = {.number = static_cast<double>(radio.bytes()[address])}});
        }
    }
    return differences;
}

}  // namespace hm3300::compare
