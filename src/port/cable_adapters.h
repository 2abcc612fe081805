#pragma once
// The USB serial adapters that programming cables are built on. The udev rules installed
// with the program (desktop/60-hm3300d-cables.rules) name the same adapters; a test keeps
// the two alike.

#include <array>
#include <string_view>

namespace hm3300::port {

struct CableAdapter {
    std::string_view vendor;   // USB vendor id: four lowercase hexadecimal digits
    std::string_view product;  // USB product id, likewise
    std::string_view chip;
};

inline constexpr std::array<CableAdapter, 7> kCableAdapters{{
    {"1a86", "7523", "CH340"},
    {"1a86", "5523", "CH341"},
    {"067b", "2303", "PL2303"},
    {"067b", "23a3", "PL2303GC"},
    {"10c4", "ea60", "CP210x"},
    {"0403", "6001", "FT232R"},
    {"0403", "6015", "FT231X"},
}};

}  // namespace hm3300::port
