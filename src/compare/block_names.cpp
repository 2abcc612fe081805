/*
 * Maps a memory address to the start of its enclosing block and names that block for messages
 * about differing bytes. blockStart rounds the address down to the 8-byte grid inside the
 * name-slot region and to the 16-byte grid everywhere else. blockName matches that start against
 * each run of blocks in turn, then against the single blocks, and falls back to the address in
 * hex.
 */
#include "compare/block_names.h"

#include <string>

#include "codec/hex_text.h"
#include "codec/memory_map.h"
#include "model/text_ids.h"

namespace hm3300::compare {

namespace {

namespace TextId = model::TextId;
using namespace codec;

// The index of the block at `address` in a run of `count` blocks of `size` bytes from
// `first`, or -1.
int indexIn(std::uint16_t address, std::uint16_t first, int size, int count) {
    // For address 0x00C0 with first 0x0010 and size 16, the offset is 176, giving index 11
    // (channel 12). An address before first or off the grid gives -1.
    const int offset = address - first;
    return offset >= 0 && offset % size == 0 && offset / size < count ? offset / size : -1;
}

model::Message numbered(int textId, int number) {
    return {textId, {std::to_string(number)}};
}

}  // namespace

std::uint16_t blockStart(std::uint16_t address) {
    // The name region runs from 0x0810 up to 0x0C10; 0x0815 rounds down to 0x0810, while 0x0C85
    // lies outside it and rounds down to 0x0C80.
    const bool nameSlot =
        address >= nameSlotAddress(1) && address < nameSlotAddress(kChannelCount) + kNameSlotSize;
    return static_cast<std::uint16_t>(address & ~(nameSlot ? kNameSlotSize - 1 : kBlockSize - 1));
}

model::Message blockName(std::uint16_t address) {
    if (const int slot = indexIn(address, channelSlotAddress(1), kBlockSize, kChannelCount);
        slot >= 0) {
        // Channel slots and aliases are numbered from 1; call and cleared blocks keep their
        // 0-based index.
        return numbered(TextId::ChannelSlotStep, slot + 1);
    }
    if (const int name = indexIn(address, nameSlotAddress(1), kNameSlotSize, kChannelCount);
        name >= 0) {
        return numbered(TextId::AliasStep, name + 1);
    }
    if (const int call = indexIn(address, callBlockAddress(0), kBlockSize, kCallBlockCount);
        call >= 0) {
        return numbered(TextId::CallBlockStep, call);
    }
    if (const int cleared =
            indexIn(address, clearedBlockAddress(0), kBlockSize, kClearedBlockCount);
        cleared >= 0) {
        return numbered(TextId::ClearedBlockStep, cleared);
    }
    switch (address) {
        case kOptionBlockAddress:
            return model::Message(TextId::OptionBlockStep);
        case kDtmfBlockAddress:
            return model::Message(TextId::DtmfBlockStep);
        case kBandBlockAddress:
            return model::Message(TextId::BandBlockStep);
        case kPasswordBlockAddress:
            return model::Message(TextId::PasswordBlockStep);
        case kIdBlockAddress:
            return model::Message(TextId::IdBlockStep);
        case kCodeBlockAddress:
            return model::Message(TextId::CodeBlockStep);
        default:
            return "0x" + hexWord(address);
    }
}

}  // namespace hm3300::compare
