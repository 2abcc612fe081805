#pragma once
// The one answer to "can this codeplug be written to the radio": every value the encoders
// cannot represent exactly, every text kept from a file that is no value, every unset field
// they would write as some value, and every receive frequency outside the receive ranges
// chosen in the band lists, by channel and field or by option key. Values are named by the
// text ids of their words, so that each front end says them in its language.

#include <string>
#include <vector>

#include "model/codeplug.h"
#include "model/message.h"

namespace hm3300::codec {

struct WriteProblem {
    int channel = 0;    // 1-128, or 0 for a radio-wide option
    std::string field;  // "TxFreq", or an option's file key such as "Stun Code"
    model::Message message;

    // The whole problem with the field called `fieldName`: "CH012 <field>: <message>" or
    // "<field>: <message>".
    model::Message text(model::Message fieldName) const;
    bool operator==(const WriteProblem&) const = default;
};

// Empty when the codeplug can be written.
std::vector<WriteProblem> checkWritable(const model::Codeplug& codeplug);

}  // namespace hm3300::codec
