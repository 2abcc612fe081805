#pragma once
// What makes one radio of a row its own when they are programmed with one codeplug: its own
// ID (the DTMF "Private" code) and, when asked, the same number as the PTT ID code sent at
// the start of a transmission (BOT). The one place that knows which fields these are.

#include <string>

#include "model/codeplug.h"

namespace hm3300::fleet {

struct RadioIdentity {
    std::string ownId;
    bool pttIdFollowsOwnId = false;
};

// `codeplug` as the radio of `identity` gets it.
void giveIdentity(model::Codeplug& codeplug, const RadioIdentity& identity);

// The own ID a codeplug gives its radio.
const std::string& ownIdOf(const model::Codeplug& codeplug);

}  // namespace hm3300::fleet
