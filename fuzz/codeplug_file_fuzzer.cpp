// The codeplug file reader on any bytes. A file that opens saves, and the saved file opens
// to the same document: nothing a user can open is changed or lost by saving it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file/codeplug_file.h"
#include "finding.h"
#include "words/language_pack.h"
#include "words/message_text.h"
#include "words/vocabulary.h"

namespace hm3300::fuzz {
namespace {

void checkFile(std::string_view bytes) {
    const words::LanguagePack& pack = words::LanguagePack::builtin();
    static const words::Vocabulary vocabulary;
    std::vector<file::ReadNotice> notices;
    model::Codeplug opened;
    if (file::readCodeplug(bytes, opened, vocabulary, notices)) {
        return;
    }
    model::Message problem;
    const auto saved = file::encodeCodeplugFile(opened, pack, problem);
    if (!saved) {
        // Save refuses a text that GBK cannot hold and says so; the open file stays as it is.
        return;
    }
    model::Codeplug reopened;
    if (const auto error = file::readCodeplug(*saved, reopened, vocabulary, notices)) {
        reportFinding("the saved file does not open: " + words::english(error->message));
    }
    requireSameCodeplug(reopened, opened, "the saved file opens to another document");
}

}  // namespace
}  // namespace hm3300::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hm3300::fuzz::checkFile(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
