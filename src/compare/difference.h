#pragma once
// One place where two codeplugs, or two images of the radio's memory, hold different
// values, and what each side holds there. The left side is what was written (or what the
// codeplug would write, or the first codeplug); the right side what the radio holds (or the
// second codeplug).

#include <cstdint>
#include <string>

#include "model/band_list.h"
#include "model/channel.h"
#include "model/radio_settings.h"

namespace hm3300::compare {

// What one side holds: the channel as the document keeps it, an option's text or number as
// RadioSettings keeps it.
struct Side {
    // The channel of a channel field, or the channel itself (one that does not exist: no
    // channel there).
    model::Channel channel{};
    // A text option's text, or a band list's selected range.
    std::string text{};
    // A choice option's index, a flag (0 or 1), a number option's value, or a byte.
    double number = 0;

    bool operator==(const Side&) const = default;
};

struct Difference {
    enum class Kind {
        Channel,       // one side holds the channel, the other does not
        ChannelField,  // a field of a channel both sides hold
        Option,        // a radio-wide option
        Band,          // the range selected in a band list
        Byte,          // a byte of the radio's memory that no field reads
    };

    Kind kind = Kind::ChannelField;
    int channel = 0;              // Channel, ChannelField: 1-128
    model::ChannelField field{};  // ChannelField
    model::Option option{};       // Option
    model::BandListId band{};     // Band
    std::uint16_t address = 0;    // Byte
    Side left{};
    Side right{};

    bool operator==(const Difference&) const = default;
};

}  // namespace hm3300::compare
