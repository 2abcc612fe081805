// The language pack reader on any bytes. A pack that parses and passes the damage check keeps
// every value apart: a codeplug holding each value of each channel field, saved in the pack's
// words, opens as the same codeplug with the pack known beside the built-in ones, and with
// the built-in words alone every value either is the value it was or stays the pack's word.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file/codeplug_file.h"
#include "finding.h"
#include "words/channel_words.h"
#include "words/language_pack.h"
#include "words/message_text.h"
#include "words/pack_faults.h"
#include "words/value_words.h"
#include "words/vocabulary.h"

namespace hm3300::fuzz {
namespace {

using model::ChannelField;

std::size_t mostValuesOfAField() {
    std::size_t most = 0;
    for (ChannelField field : model::allChannelFields()) {
        most = std::max(most, words::valueKindsOf(field).size());
    }
    return most;
}

// The value a field of row `row` holds in everyValue.
words::ValueKind valueOf(ChannelField field, int row) {
    const auto kinds = words::valueKindsOf(field);
    return kinds[static_cast<std::size_t>(row - 1) % kinds.size()];
}

// Rows 1, 2, ... hold in turn each value of every field that has words for its values.
model::Codeplug everyValue() {
    static const words::Vocabulary builtin;
    static const words::ValueWords english =
        words::ValueWords::of(words::LanguagePack::builtin(words::Language::English));
    model::Codeplug codeplug;
    for (int row = 1; row <= static_cast<int>(mostValuesOfAField()); ++row) {
        model::Channel& channel = codeplug.channels.row(row);
        channel.rxFreq = model::Frequency{14500000};
        for (ChannelField field : model::allChannelFields()) {
            if (!words::valueKindsOf(field).empty()) {
                words::readFieldText(channel, field, english.word(valueOf(field, row)), builtin);
            }
        }
    }
    return codeplug;
}

// The built-in words alone read the pack's words as their values or keep them as they are;
// they never give a value the word of another.
void requireSameValues(const model::Codeplug& opened, const words::ValueWords& saved) {
    static const words::ValueWords english =
        words::ValueWords::of(words::LanguagePack::builtin(words::Language::English));
    for (int row = 1; row <= static_cast<int>(mostValuesOfAField()); ++row) {
        for (ChannelField field : model::allChannelFields()) {
            if (words::valueKindsOf(field).empty()) {
                continue;
            }
            const words::ValueKind kind = valueOf(field, row);
            const std::string cell = words::fieldText(opened.channels.row(row), field, english);
            if (cell != english.word(kind) && cell != saved.word(kind)) {
                reportFinding("row " + std::to_string(row) + " " +
                              std::string(model::fieldName(field)) + ": the word \"" +
                              saved.word(kind) + "\" opens as \"" + cell + "\"");
            }
        }
    }
}

void checkPack(std::string_view bytes) {
    const auto pack = words::LanguagePack::parse(bytes);
    if (!pack || !words::packFaults(*pack).empty()) {
        return;
    }
    const model::Codeplug codeplug = everyValue();
    model::Message problem;
    const auto saved = file::encodeCodeplugFile(codeplug, *pack, problem);
    if (!saved) {
        return;
    }
    words::Vocabulary knowing;
    knowing.add(words::Language::English, *pack);
    std::vector<file::ReadNotice> notices;
    model::Codeplug opened;
    if (const auto error = file::readCodeplug(*saved, opened, knowing, notices)) {
        reportFinding("a file saved under the pack does not open: " +
                      words::english(error->message));
    }
    requireSameCodeplug(opened, codeplug, "a file saved under the pack opens changed");

    static const words::Vocabulary builtin;
    model::Codeplug openedWithBuiltinWords;
    if (const auto error = file::readCodeplug(*saved, openedWithBuiltinWords, builtin, notices)) {
        reportFinding("a file saved under the pack does not open with the built-in words: " +
                      words::english(error->message));
    }
    requireSameValues(openedWithBuiltinWords, words::ValueWords::of(*pack));
}

}  // namespace
}  // namespace hm3300::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hm3300::fuzz::checkPack(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
