#include "words/pack_faults.h"

#include <algorithm>
#include <set>
#include <span>

#include "model/channel.h"
#include "model/number_ranges.h"
#include "model/quoted_text.h"
#include "model/radio_settings.h"
#include "model/text_ids.h"
#include "model/tone_list.h"
#include "words/choice_items.h"
#include "words/language_pack.h"
#include "words/pack_text_ids.h"
#include "words/value_words.h"

namespace hm3300::words {

using model::fieldName;
namespace ToneList = model::ToneList;
using model::allOptions;
using model::Option;
using model::OptionDefinition;
using model::OptionKind;

namespace TextId = model::TextId;
using model::allChannelFields;
using model::ChannelField;
using model::numberRanges;
using model::quotedText;

namespace {

// People and readers tell value words apart without their case and the blanks around them:
// "On" reads as "ON" to anyone, and " ON" saves as a field a reader may take for "ON".
std::string_view withoutBlanksAround(std::string_view word) {
    const std::size_t first = word.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return word.substr(first, word.find_last_not_of(' ') + 1 - first);
}

std::string comparable(std::string_view word) {
    std::string folded(withoutBlanksAround(word));
    std::transform(folded.begin(), folded.end(), folded.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return folded;
}

bool sameWord(std::string_view first, std::string_view second) {
    return comparable(first) == comparable(second);
}

// The value among `kinds` whose word in a built-in language `word` is, compared as people
// would.
const ValueKind* readAsValue(std::string_view word, std::span<const ValueKind> kinds) {
    for (const ValueKind& kind : kinds) {
        for (Language language : {Language::Chinese, Language::English, Language::Taiwan}) {
            if (sameWord(word, LanguagePack::builtin(language).text(packTextId(kind)))) {
                return &kind;
            }
        }
    }
    return nullptr;
}

void findLackingIds(const LanguagePack& pack, std::vector<std::string>& faults) {
    std::vector<int> lacking;
    for (int id : kPackTextIds) {
        if (pack.text(id).empty()) {
            lacking.push_back(id);
        }
    }
    if (!lacking.empty()) {
        faults.push_back("lacks " + std::string(lacking.size() == 1 ? "id " : "ids ") +
                         numberRanges(lacking));
    }
}

// Open converts the words of every language it knows into the current ones: a pack word
// that is another value's word in some language would turn into that value.
void findWordsOfOtherValues(const LanguagePack& pack, ChannelField field,
                            std::span<const ValueKind> kinds, std::vector<std::string>& faults) {
    for (ValueKind kind : kinds) {
        const std::string& word = pack.text(packTextId(kind));
        const ValueKind* readAs = readAsValue(word, kinds);
        // Two ids with one word are reported as such.
        if (readAs == nullptr || *readAs == kind ||
            sameWord(pack.text(packTextId(*readAs)), word)) {
            continue;
        }
        faults.push_back("id " + std::to_string(packTextId(kind)) + " reads " + quotedText(word) +
                         ", which files open as the value of id " +
                         std::to_string(packTextId(*readAs)) + ", two values of " +
                         std::string(fieldName(field)));
    }
}

bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// A codeplug file separates the fields of a channel line with bars, so a value word with a
// bar in it would split its field in two and shift the fields after it. A control character
// or a word of blanks is no word a person can read or type.
void findUnwritableValueWords(const LanguagePack& pack, std::vector<std::string>& faults) {
    std::set<int> ids;
    for (ChannelField field : allChannelFields()) {
        for (ValueKind kind : valueKindsOf(field)) {
            ids.insert(packTextId(kind));
        }
    }
    for (int id : ids) {
        const std::string& word = pack.text(id);
        const std::string reads = "id " + std::to_string(id) + " reads " + quotedText(word);
        if (word.find('|') != std::string::npos) {
            faults.push_back(reads +
                             ", whose \"|\" would split a channel field in a codeplug file");
        }
        if (std::any_of(word.begin(), word.end(), isControl)) {
            faults.push_back(reads + ", which holds a control character");
        }
        if (!word.empty() && comparable(word).empty()) {
            faults.push_back(reads + ", blanks only");
        }
    }
}

// The value words of each channel field: a field could not tell two of them apart.
void findEqualValueWords(const LanguagePack& pack, std::vector<std::string>& faults) {
    std::vector<std::span<const ValueKind>> checked;
    for (ChannelField field : allChannelFields()) {
        const auto kinds = valueKindsOf(field);
        const auto alreadyChecked = [&kinds](std::span<const ValueKind> other) {
            return std::equal(kinds.begin(), kinds.end(), other.begin(), other.end());
        };
        if (std::any_of(checked.begin(), checked.end(), alreadyChecked)) {
            continue;
        }
        checked.push_back(kinds);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            for (std::size_t j = i + 1; j < kinds.size(); ++j) {
                const int first = packTextId(kinds[i]);
                const int second = packTextId(kinds[j]);
                const std::string& word = pack.text(first);
                const std::string& other = pack.text(second);
                if (comparable(word).empty() || !sameWord(word, other)) {
                    continue;
                }
                const std::string ids =
                    "ids " + std::to_string(first) + " and " + std::to_string(second);
                const std::string read = word == other ? " both read " + quotedText(word)
                                                       : " read " + quotedText(word) + " and " +
                                                             quotedText(other) +
                                                             ", alike but for case or blanks";
                faults.push_back(ids + read + ", two values of " + std::string(fieldName(field)));
            }
        }
        findWordsOfOtherValues(pack, field, kinds, faults);
    }
    const std::string& off = pack.text(TextId::Off);
    // The tone encoder reads a tone without the blanks around it.
    if (!off.empty() && ToneList::indexOf(withoutBlanksAround(off), {}) > 0) {
        faults.push_back("id " + std::to_string(TextId::Off) + " reads " + quotedText(off) +
                         ", a tone of the tone list");
    }
}

std::string itemIds(const ChoiceItem& first, const ChoiceItem& second) {
    std::vector<int> ids;
    for (int id : {first.textId, second.textId}) {
        if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
        }
    }
    if (ids.empty()) {
        return {};
    }
    return ids.size() == 1
               ? " (id " + std::to_string(ids[0]) + ")"
               : " (ids " + std::to_string(ids[0]) + " and " + std::to_string(ids[1]) + ")";
}

void findEqualChoiceItems(const LanguagePack& pack, std::vector<std::string>& faults) {
    for (const OptionDefinition& definition : allOptions()) {
        if (definition.kind != OptionKind::Choice) {
            continue;
        }
        const auto items = choiceItemsWithIds(definition.option, pack);
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                if (!items[i].text.empty() && items[i].text == items[j].text) {
                    faults.push_back("items " + std::to_string(i) + " and " + std::to_string(j) +
                                     " of " + quotedText(definition.key) + " both read " +
                                     quotedText(items[i].text) + itemIds(items[i], items[j]));
                }
            }
        }
    }
}

}  // namespace

std::vector<std::string> packFaults(const LanguagePack& pack) {
    std::vector<std::string> faults;
    findLackingIds(pack, faults);
    findEqualValueWords(pack, faults);
    findUnwritableValueWords(pack, faults);
    findEqualChoiceItems(pack, faults);
    return faults;
}

}  // namespace hm3300::words
