#pragma once
// The own IDs of a row of radios programmed with one codeplug: the first, then each one more,
// every ID with as many digits as the first, leading zeros included ("0098", "0099",
// "0100"). An own ID is a DTMF code of at most 15 digits.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/message.h"

namespace hm3300::fleet {

inline constexpr std::size_t kMaxOwnIdDigits = 15;

class OwnIdSequence {
public:
    // Starts at `first`; empty, with `error` set, when `first` is not 1 to 15 decimal digits.
    static std::optional<OwnIdSequence> startingAt(std::string_view first, model::Message& error);

    // The own ID `offset` places after the first; empty when it needs more digits.
    std::optional<std::string> at(std::uint64_t offset) const;
    const std::string& first() const { return first_; }
    std::size_t digits() const { return first_.size(); }

    // Why `count` radios cannot be numbered from the first; empty when they can.
    model::Message tooManyFor(std::uint64_t count) const;

private:
    OwnIdSequence(std::string first, std::uint64_t value)
        : first_(std::move(first)), value_(value) {}

    std::string first_;
    std::uint64_t value_;
};

}  // namespace hm3300::fleet
