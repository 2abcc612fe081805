#pragma once
// The four band lists of the workstation: the receive and transmit ranges of band 1 and
// band 2, each a list of texts such as "400-470MHz" with one selected entry.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/frequency.h"
#include "model/message.h"

namespace hm3300::model {

enum class BandListId { BAND_Rx, BAND_Tx, BAND_Rx1, BAND_Tx1 };
inline constexpr std::array<BandListId, 4> kBandListIds{BandListId::BAND_Rx, BandListId::BAND_Tx,
                                                        BandListId::BAND_Rx1, BandListId::BAND_Tx1};
std::string_view bandListName(BandListId id);  // "BAND_Rx" ...

struct BandList {
    std::vector<std::string> entries;
    int selected = -1;  // -1: nothing selected

    // The selected entry, empty when nothing is selected.
    std::string selectedText() const;
    bool operator==(const BandList&) const = default;
};

// Selects the first entry equal to `text`, or appends `text` and selects it.
void selectOrAddBand(BandList& list, const std::string& text);

struct BandLists {
    std::array<BandList, 4> lists;

    BandList& operator[](BandListId id) { return lists[static_cast<std::size_t>(id)]; }
    const BandList& operator[](BandListId id) const { return lists[static_cast<std::size_t>(id)]; }
    bool operator==(const BandLists&) const = default;
};

// Limits read as whole MHz from characters 1-3 and 5-7 of a band text ("400-470MHz").
// "Inside the band" is decided here, for every part of the program, in one of two readings.
struct BandRange {
    Frequency lower;
    Frequency upper;

    // Editing, the write check and the radio's reported bands: both limits included.
    bool includes(Frequency frequency) const { return lower <= frequency && frequency <= upper; }
    // The channel a written radio starts on: the upper limit excluded.
    bool includesBelowUpper(Frequency frequency) const {
        return lower <= frequency && frequency < upper;
    }
    bool operator==(const BandRange&) const = default;
};
std::optional<BandRange> parseBandRange(std::string_view text);

// A receive range chosen in a band list, with its text for messages.
struct ReceiveRange {
    std::string text;  // "400-470MHz"
    BandRange range;
};

// The receive ranges selected for band 1 and band 2 (BAND_Rx, BAND_Rx1), in that order,
// leaving out a list with no selection and a text that is no range.
std::vector<ReceiveRange> selectedReceiveRanges(const BandLists& bands);
// "400-470MHz and 136-174MHz", for messages.
Message rangesText(const std::vector<ReceiveRange>& ranges);

}  // namespace hm3300::model
