/*
 * Names the four band lists, keeps each list's selection, and reads whole-MHz limits out of a band
 * text. parseBandRange reads a text such as "400-470MHz"; selectedReceiveRanges applies it to the
 * selected receive entries, and rangesText joins their texts into one message.
 */
#include "model/band_list.h"

#include <algorithm>
#include <charconv>

#include "model/text_ids.h"

namespace hm3300::model {

namespace {

// Exactly three ASCII digits, so from_chars cannot fail and the value lies in 0 to 999; "4a0",
// "40" and "+40" give nothing.
std::optional<int> threeDigits(std::string_view text) {
    if (text.size() != 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// An id outside the four enumerators gives an empty name.
std::string_view bandListName(BandListId id) {
    switch (id) {
        case BandListId::BAND_Rx:
            return "BAND_Rx";
        case BandListId::BAND_Tx:
            return "BAND_Tx";
        case BandListId::BAND_Rx1:
            return "BAND_Rx1";
        case BandListId::BAND_Tx1:
            return "BAND_Tx1";
    }
    return {};
}

std::string BandList::selectedText() const {
    // -1, or any index past the entries, reads as no selection.
    if (selected < 0 || selected >= static_cast<int>(entries.size())) {
        return {};
    }
    return entries[static_cast<std::size_t>(selected)];
}

void selectOrAddBand(BandList& list, const std::string& text) {
    // The first equal entry is selected, so a text already listed is never added twice.
    const auto it = std::find(list.entries.begin(), list.entries.end(), text);
    if (it != list.entries.end()) {
        list.selected = static_cast<int>(it - list.entries.begin());
        return;
    }
    list.entries.push_back(text);
    list.selected = static_cast<int>(list.entries.size()) - 1;
}

std::optional<BandRange> parseBandRange(std::string_view text) {
    // Seven characters reach the upper limit's last digit; the character between the limits is not
    // checked. Example: "400-470MHz" gives 400 and 470 MHz, while "40-470MHz" fails on "40-".
    if (text.size() < 7) {
        return std::nullopt;
    }
    const auto lower = threeDigits(text.substr(0, 3));
    const auto upper = threeDigits(text.substr(4, 3));
    if (!lower || !upper) {
        return std::nullopt;
    }
    return BandRange{megahertz(*lower), megahertz(*upper)};
}

std::vector<ReceiveRange> selectedReceiveRanges(const BandLists& bands) {
    std::vector<ReceiveRange> ranges;
    // Band 1 before band 2; an unselected list gives an empty text, which parseBandRange rejects.
    for (BandListId id : {BandListId::BAND_Rx, BandListId::BAND_Rx1}) {
        std::string text = bands[id].selectedText();
        if (const auto range = parseBandRange(text)) {
            ranges.push_back({std::move(text), *range});
        }
    }
    return ranges;
}

Message rangesText(const std::vector<ReceiveRange>& ranges) {
    Message text;
    for (const ReceiveRange& range : ranges) {
        // Each further range wraps the message so far: ranges a, b and c give BothOf(BothOf(a, b),
        // c). No ranges give an empty message.
        text = text.empty() ? Message(range.text) : Message(TextId::BothOf, {text, range.text});
    }
    return text;
}

}  // namespace hm3300::model
