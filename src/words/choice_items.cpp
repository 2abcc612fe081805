/*
 * Builds the item list shown for each choice option, where the item at position i is the text of
 * choice index i, as choiceItemText reads it. Each list comes from a few builders: literal texts,
 * built-in pack texts that no language replaces, texts from the given pack tagged with their id,
 * or numbered ranges, some combined with a leading off item. choiceItemsWithIds keeps the pack id
 * of each item; choiceItems and choiceItemText drop the ids and rebuild the list on every call.
 */
#include "words/choice_items.h"

#include "model/text_ids.h"
#include "words/language_pack.h"

namespace hm3300::words {

namespace TextId = model::TextId;

namespace {

using Items = std::vector<ChoiceItem>;

// Literal texts with textId 0, the same in every language.
Items fixed(std::initializer_list<const char*> texts) {
    Items items;
    for (const char* text : texts) {
        items.push_back({text});
    }
    return items;
}

// Items no pack replaces, though they are words (model/text_ids.h, ids 760-799).
Items fixedWords(std::initializer_list<int> ids) {
    // Read from the built-in pack whatever pack the caller holds, and left with textId 0, so these
    // texts do not follow the chosen language.
    Items items;
    for (int id : ids) {
        items.push_back({LanguagePack::builtin().text(id)});
    }
    return items;
}

// Keeps each item's id so a caller can tell which pack text it came from.
Items fromPack(const LanguagePack& pack, std::initializer_list<int> ids) {
    Items items;
    for (int id : ids) {
        items.push_back({pack.text(id), id});
    }
    return items;
}

// Builds first to last inclusive, each with suffix appended; e.g. numbered(1, 4, "s") gives "1s",
// "2s", "3s", "4s". suffixId tags every item with the pack text its suffix came from, 0 for a
// literal suffix.
Items numbered(int first, int last, std::string_view suffix, int suffixId = 0) {
    Items items;
    for (int i = first; i <= last; ++i) {
        items.push_back({std::to_string(i) + std::string(suffix), suffixId});
    }
    return items;
}

// Off, then 1 to 15 hours: sixteen items, so index 0 is off and index n is n hours.
Items apoItems(const LanguagePack& pack) {
    Items items{{pack.text(TextId::Off), TextId::Off}};
    for (int hours = 1; hours <= 15; ++hours) {
        // One-digit hours carry a leading blank so the list lines up.
        items.push_back({(hours < 10 ? " " : "") + std::to_string(hours) + "H"});
    }
    return items;
}

// Off, then 1 to 7 with the pack's minutes word appended; each numbered item carries TotMinutes as
// its id.
Items totItems(const LanguagePack& pack) {
    Items items{{pack.text(TextId::Off), TextId::Off}};
    for (ChoiceItem& item : numbered(1, 7, pack.text(TextId::TotMinutes), TextId::TotMinutes)) {
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

std::vector<ChoiceItem> choiceItemsWithIds(Option option, const LanguagePack& pack) {
    switch (option) {
        case Option::APO:
            return apoItems(pack);
        case Option::scankind:
            return fixed({"CO", "TO"});
        case Option::step:
            return fixed({"5kHz", "6.25kHZ", "10kHz", "12.5kHz", "25kHz"});
        case Option::VFO_MR:
            return fixed({"MR", "VFO"});
        case Option::MR_freq_MR_CH:
            return fixed({"MR CH", "MR freq."});
        case Option::Squelch:
            return numbered(0, 9, "");
        case Option::TOT:
            return totItems(pack);
        case Option::Monitor: {
            auto items = fixed({"CTC/DCS", "DTMF"});
            for (ChoiceItem& item :
                 fromPack(pack, {TextId::MonitorToneAndDtmf, TextId::MonitorToneOrDtmf})) {
                items.push_back(std::move(item));
            }
            return items;
        }
        case Option::Band:
            return fromPack(pack, {TextId::BandTwo, TextId::BandOne});
        case Option::VoxSQL:
            return numbered(1, 8, "");
        case Option::VoxDelay:
            return numbered(1, 4, "s");
        case Option::PTT_ID:
            return fromPack(pack, {TextId::PttIdAtStart, TextId::PttIdAtEnd, TextId::PttIdBoth});
        case Option::Group:
            return fixed({"A", "B", "C", "D", "*", "#"});
        case Option::Stun_Type:
            return fromPack(pack, {TextId::StunKill, TextId::StunStun});
        case Option::Key_Assignment:
            // The four key texts must sit at consecutive ids starting at KeyMonitor.
            return fromPack(pack, {TextId::KeyMonitor, TextId::KeyMonitor + 1,
                                   TextId::KeyMonitor + 2, TextId::KeyMonitor + 3});
        // A hidden option whose item texts no pack replaces.
        case Option::SpareKeyAssignment:
            return fixedWords(
                {TextId::SpareKeyCall, TextId::SpareKeyCall + 1, TextId::SpareKeyCall + 2});
        default:
            // Any other option gets an empty list, so choiceItemText gives an empty string for
            // every index of it.
            return {};
    }
}

std::vector<std::string> choiceItems(Option option, const LanguagePack& pack) {
    std::vector<std::string> texts;
    // Moves the texts out of a temporary list built fresh on each call.
    for (ChoiceItem& item : choiceItemsWithIds(option, pack)) {
        texts.push_back(std::move(item.text));
    }
    return texts;
}

// Builds the whole list to fetch one item; a negative or too large index yields an empty string
// rather than failing.
std::string choiceItemText(Option option, int index, const LanguagePack& pack) {
    const auto items = choiceItems(option, pack);
    return index >= 0 && index < static_cast<int>(items.size())
               ? items[static_cast<std::size_t>(index)]
               : std::string{};
}

}  // namespace hm3300::words
