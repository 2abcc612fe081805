// The verifying read's comparison of what a radio holds with what a write left. The input
// changes the written image of a rich codeplug, three bytes at a time: address high, address
// low, new value. Checks: the radio differs exactly when a compared byte does (every byte the
// write sent but the start channel); a byte named by its address is such a byte, with both
// its values; and every difference has a line in every language.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "codec/image_codec.h"
#include "compare/difference_words.h"
#include "compare/image_compare.h"
#include "finding.h"
#include "test_codeplugs.h"
#include "words/language_pack.h"

namespace hm3300::fuzz {
namespace {

const model::Codeplug& written() {
    static const model::Codeplug codeplug = link::testing::richCodeplug();
    return codeplug;
}

const codec::ImageWrite& write() {
    static const codec::ImageWrite image = codec::encode(written(), "01");
    return image;
}

bool sentAndCompared(std::uint16_t address) {
    return !compare::radioKeeps(address) &&
           std::any_of(write().blocks.begin(), write().blocks.end(), [&](const codec::Block& b) {
               return address >= b.address && address < b.address + b.size;
           });
}

}  // namespace
}  // namespace hm3300::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hm3300;
    using fuzz::require;
    codec::MemoryImage radio = fuzz::write().image;
    for (std::size_t at = 0; at + 3 <= size; at += 3) {
        const auto address = static_cast<std::uint16_t>((data[at] << 8 | data[at + 1]) % 4096);
        const std::array<std::uint8_t, 1> value{data[at + 2]};
        radio.write(address, value);
    }
    bool comparedByteDiffers = false;
    for (std::uint16_t address = 0; address < codec::MemoryImage::kSize; ++address) {
        comparedByteDiffers |= fuzz::sentAndCompared(address) &&
                               radio.bytes()[address] != fuzz::write().image.bytes()[address];
    }

    const auto differences = compare::compareImages(fuzz::write(), radio, fuzz::written());
    require(differences.empty() != comparedByteDiffers,
            "differences found exactly when a compared byte differs");
    for (const compare::Difference& difference : differences) {
        if (difference.kind == compare::Difference::Kind::Byte) {
            const std::uint16_t address = difference.address;
            require(fuzz::sentAndCompared(address),
                    "a byte named by its address is a compared one");
            require(difference.left.number == fuzz::write().image.bytes()[address] &&
                        difference.right.number == radio.bytes()[address] &&
                        difference.left != difference.right,
                    "a byte named by its address carries both its values");
        }
        for (const auto language :
             {words::Language::Chinese, words::Language::English, words::Language::Taiwan}) {
            require(!compare::lineOf(difference, compare::Sides::WrittenAndRadio,
                                     words::LanguagePack::builtin(language))
                         .empty(),
                    "every difference has a line");
        }
    }
    return 0;
}
