/*
 * Produces the list of Difference records between two codeplugs. compareCodeplugs concatenates
 * three lists in order: channels row by row, options in the order allOptions gives, and the
 * selected text of each band list. Each difference copies the whole channel, or the option's
 * value, onto both sides, so the wording code can render either side without the codeplugs.
 */
#include "compare/codeplug_compare.h"

#include "compare/field_values.h"

namespace hm3300::compare {

namespace {

using model::ChannelField;
using Kind = Difference::Kind;

bool compared(ChannelField field) {
    return field != ChannelField::RxCode && field != ChannelField::TxCode;
}

void compareChannel(int number, const model::Channel& left, const model::Channel& right,
                    std::vector<Difference>& out) {
    // A channel held on one side only gives a single Channel difference and no field differences.
    if (left.exists() != right.exists()) {
        out.push_back({.kind = Kind::Channel,
                       .channel = number,
                       .left = {.channel = left},
                       .right = {.channel = right}});
        return;
    }
    // Rows absent on both sides, and channels equal as a whole, skip the per-field loop.
    if (!left.exists() || left == right) {
        return;
    }
    for (ChannelField field : model::allChannelFields()) {
        // RxCode and TxCode are skipped; sameValue decides equality for every other field.
        if (compared(field) && !sameValue(left, right, field)) {
            out.push_back({.kind = Kind::ChannelField,
                           .channel = number,
                           .field = field,
                           .left = {.channel = left},
                           .right = {.channel = right}});
        }
    }
}

// What an option holds, as a side: its text or its number, by its kind.
Side optionSide(const model::OptionDefinition& definition, const model::RadioSettings& settings) {
    // Every kind is reduced to either text or a number, e.g. a flag that is on becomes 1.0, so
    // sides of different kinds never mix.
    switch (definition.kind) {
        case model::OptionKind::Text:
            return {.text = settings.text(definition.option)};
        case model::OptionKind::Choice:
            return {.number = static_cast<double>(settings.choice(definition.option))};
        case model::OptionKind::Flag:
            return {.number = settings.flag(definition.option) ? 1.0 : 0.0};
        case model::OptionKind::Number:
            return {.number = settings.number(definition.option)};
    }
    // Reached only for a kind value outside the four listed cases.
    return {};
}

}  // namespace

std::vector<Difference> compareChannels(const model::ChannelTable& left,
                                        const model::ChannelTable& right) {
    std::vector<Difference> differences;
    for (int number = 1; number <= model::ChannelTable::kRows; ++number) {
        compareChannel(number, left.row(number), right.row(number), differences);
    }
    return differences;
}

std::vector<Difference> compareSettings(const model::RadioSettings& left,
                                        const model::RadioSettings& right) {
    std::vector<Difference> differences;
    for (const model::OptionDefinition& definition : model::allOptions()) {
        Side leftSide = optionSide(definition, left);
        Side rightSide = optionSide(definition, right);
        // Sides compare every member, but the channel stays default on both sides here, so only
        // text or number decides.
        if (leftSide != rightSide) {
            differences.push_back({.kind = Kind::Option,
                                   .option = definition.option,
                                   .left = std::move(leftSide),
                                   .right = std::move(rightSide)});
        }
    }
    return differences;
}

std::vector<Difference> compareBands(const model::BandLists& left, const model::BandLists& right) {
    std::vector<Difference> differences;
    for (model::BandListId id : model::kBandListIds) {
        // Band lists are compared by their selected text, not by the range objects themselves.
        const std::string leftText = left[id].selectedText();
        const std::string rightText = right[id].selectedText();
        if (leftText != rightText) {
            differences.push_back({.kind = Kind::Band,
                                   .band = id,
                                   .left = {.text = leftText},
                                   .right = {.text = rightText}});
        }
    }
    return differences;
}

std::vector<Difference> compareCodeplugs(const model::Codeplug& left,
                                         const model::Codeplug& right) {
    std::vector<Difference> differences = compareChannels(left.channels, right.channels);
    // The initializer list holds the two result vectors, which are appended after the channel
    // differences in this order.
    for (const auto& part :
         {compareSettings(left.settings, right.settings), compareBands(left.bands, right.bands)}) {
        differences.insert(differences.end(), part.begin(), part.end());
    }
    return differences;
}

}  // namespace hm3300::compare
