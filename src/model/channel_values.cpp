/*
 * Builds a Tone from a tone list index, refusing any index outside 0 to ToneList::kSize - 1.
 */
#include "model/channel_values.h"

#include "model/tone_list.h"

namespace hm3300::model {

std::optional<Tone> Tone::fromIndex(int index) {
    if (index < 0 || index >= ToneList::kSize) {
        return std::nullopt;
    }
    return Tone(index);
}

}  // namespace hm3300::model
