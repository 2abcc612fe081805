#include "print/sheet_fonts.h"

namespace hm3300::print {

namespace {

// Everything from the CJK radicals on.
constexpr unsigned char kFirstCjkLead = 0xE2;
constexpr unsigned char kFirstCjkSecond = 0xBA;  // U+2E80 is E2 BA 80

// The UTF-8 sequence starting at `text[at]` is set by the CJK font.
bool cjkAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead != kFirstCjkLead) {
        return lead > kFirstCjkLead;
    }
    return at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= kFirstCjkSecond;
}

bool continuationAt(std::string_view text, std::size_t at) {
    return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

}  // namespace

std::string_view cjkFamily(words::Language language) {
    return language == words::Language::Taiwan ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

void forEachFontRun(std::string_view text,
                    const std::function<void(std::string_view run, bool cjk)>& run) {
    std::size_t start = 0;
    while (start < text.size()) {
        const bool cjk = cjkAt(text, start);
        std::size_t end = start + 1;
        while (end < text.size() && (continuationAt(text, end) || cjkAt(text, end) == cjk)) {
            ++end;
        }
        run(text.substr(start, end - start), cjk);
        start = end;
    }
}

}  // namespace hm3300::print
