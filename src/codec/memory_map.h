/*
 * Fixed addresses and sizes of the radio memory's regions. The option, DTMF, band, password, ID
 * and code blocks each sit at one address. Channel slots, name slots, call blocks and cleared
 * blocks form runs whose addresses are computed from an index.
 */
#pragma once
// Where everything lies in the radio's 4 KiB memory.

#include <cstdint>

namespace hm3300::codec {

inline constexpr int kChannelCount = 128;
inline constexpr int kCallBlockCount = 5;
inline constexpr int kClearedBlockCount = 8;

inline constexpr std::uint16_t kOptionBlockAddress = 0x0C80;
inline constexpr std::uint16_t kDtmfBlockAddress = 0x0C90;
inline constexpr std::uint16_t kBandBlockAddress = 0x0CC0;
inline constexpr std::uint16_t kPasswordBlockAddress = 0x0CD0;
inline constexpr std::uint16_t kIdBlockAddress = 0x0E00;
inline constexpr std::uint16_t kCodeBlockAddress = 0x0E80;

inline constexpr int kBlockSize = 16;    // every block is read as 16 bytes ...
inline constexpr int kNameSlotSize = 8;  // ... but a name slot
inline constexpr int kDtmfBlockWriteSize = 11;
inline constexpr int kPasswordBlockWriteSize = 6;

// Channel slots are 16 bytes apart, so channel 1 starts at 0x0010 and channel 12 at 0x00C0.
constexpr std::uint16_t channelSlotAddress(int channel) {
    return static_cast<std::uint16_t>(0x0010 * channel);
}
constexpr std::uint16_t nameSlotAddress(int channel) {
    // Name slots are 8 bytes apart: channel 1's alias lies at 0x0810 and channel 128's at 0x0C08.
    return static_cast<std::uint16_t>(0x0808 + 8 * channel);
}
constexpr std::uint16_t callBlockAddress(int block) {
    return static_cast<std::uint16_t>(0x0D80 + 0x10 * block);
}
// Cleared blocks 0 to 7 span 0x0D00 to 0x0D7F, ending where call block 0 starts at 0x0D80.
constexpr std::uint16_t clearedBlockAddress(int block) {
    return static_cast<std::uint16_t>(0x0D00 + 0x10 * block);
}

}  // namespace hm3300::codec
