#pragma once
// The differences between two codeplugs, by value: channel by channel and field by field,
// then option by option in the codeplug file's order, then the ranges selected in the band
// lists. A channel only one side holds is one difference; the codes beside the tones
// (RxCode, TxCode) follow from the tones and are not compared.

#include <vector>

#include "compare/difference.h"
#include "model/codeplug.h"

namespace hm3300::compare {

std::vector<Difference> compareChannels(const model::ChannelTable& left,
                                        const model::ChannelTable& right);
std::vector<Difference> compareSettings(const model::RadioSettings& left,
                                        const model::RadioSettings& right);
std::vector<Difference> compareBands(const model::BandLists& left, const model::BandLists& right);

// All three, in that order.
std::vector<Difference> compareCodeplugs(const model::Codeplug& left, const model::Codeplug& right);

}  // namespace hm3300::compare
