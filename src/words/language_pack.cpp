/*
 * Reads language packs, text files of id=text lines, and serves their texts by id. parse checks
 * each line and refuses the whole pack on the first bad line or repeated id. loadFile adds checks
 * on the path and, through packFaults, on the pack's content before a pack is used; loadOrBuiltin
 * falls back to the built-in Chinese pack only when the file is absent. The three built-in packs
 * are parsed once from embedded texts on first use, and text answers ids in the fixed-text range
 * from the built-in Chinese pack whatever pack it is called on.
 */
#include "words/language_pack.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/quoted_text.h"
#include "model/text_ids.h"
#include "words/pack_faults.h"

namespace hm3300::words {

namespace TextId = model::TextId;
using model::quotedText;

// Generated at build time from lang/chinese.lng, english.lng and taiwan.lng.
extern const std::string_view kBuiltinChinese;
extern const std::string_view kBuiltinEnglish;
extern const std::string_view kBuiltinTaiwan;

namespace {

// packName and languageFromPackName both search this table, so an unlisted language gives an empty
// name and an unknown name gives nothing.
constexpr std::array<std::pair<Language, std::string_view>, 3> kPackNames{{
    {Language::Chinese, "chinese"},
    {Language::English, "english"},
    {Language::Taiwan, "taiwan"},
}};

// The longest text a pack may hold; longer texts are refused rather than cut.
constexpr std::size_t kMaxTextLength = 253;

}  // namespace

std::string_view packName(Language language) {
    for (const auto& [lang, name] : kPackNames) {
        if (lang == language) {
            return name;
        }
    }
    return {};
}

std::optional<Language> languageFromPackName(std::string_view name) {
    for (const auto& [lang, packName] : kPackNames) {
        if (packName == name) {
            return lang;
        }
    }
    return std::nullopt;
}

const LanguagePack& LanguagePack::builtin() {
    return builtin(Language::Chinese);
}

const LanguagePack& LanguagePack::builtin(Language language) {
    // Parsed on the first call and shared after; each embedded text must parse, since the optional
    // is dereferenced unchecked. Indexing by the enum value needs Chinese, English and Taiwan to
    // be 0, 1 and 2.
    static const std::array<LanguagePack, 3> packs{*parse(kBuiltinChinese), *parse(kBuiltinEnglish),
                                                   *parse(kBuiltinTaiwan)};
    return packs[static_cast<std::size_t>(language)];
}

std::optional<LanguagePack> LanguagePack::parse(std::string_view content, std::string* error) {
    LanguagePack pack;
    std::map<int, int> lineOfId;
    int lineNumber = 0;
    // Puts the current line number in front, so the error names the first bad line; returning
    // nullopt makes the whole parse fail.
    const auto fail = [&](const std::string& what) {
        if (error) {
            *error = "line " + std::to_string(lineNumber) + ": " + what;
        }
        return std::nullopt;
    };
    while (!content.empty()) {
        ++lineNumber;
        const std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        // A last line without a line end is still read.
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // A UTF-8 byte order mark is dropped from the first line only.
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) {
            line.remove_prefix(3);
        }
        // Blank lines and lines starting with # are skipped; a # after leading blanks is not a
        // comment and fails below.
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        int id = 0;
        // from_chars reads the id from the line's first byte and must stop exactly at the '=':
        // "12=Off" gives id 12 and text "Off", while " 12=Off", "12 =Off" and "0=Off" are refused.
        // The text is everything after the first '=', so it may itself hold '='.
        const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), id);
        const std::string_view text =
            equals == std::string_view::npos ? std::string_view{} : line.substr(equals + 1);
        if (equals == std::string_view::npos || ec != std::errc{} || ptr != line.data() + equals ||
            id <= 0 || text.size() > kMaxTextLength) {
            return fail("expected \"id=text\" with a positive id and at most " +
                        std::to_string(kMaxTextLength) + " bytes of text");
        }
        // Which of two texts the maintainer meant cannot be told.
        if (const auto [first, added] = lineOfId.emplace(id, lineNumber); !added) {
            return fail("id " + std::to_string(id) + " again, first given on line " +
                        std::to_string(first->second));
        }
        pack.texts_[id] = std::string(text);
    }
    return pack;
}

std::optional<LanguagePack> LanguagePack::loadFile(const std::string& path, std::string* error) {
    const auto refuse = [&](const std::string& why) {
        if (error) {
            *error = "language pack " + quotedText(path) + " cannot be used: " + why;
        }
        return std::nullopt;
    };
    // Opening a FIFO or a device would wait for a writer that may never come.
    std::error_code statusError;
    // Asked with an error code, so a missing or unreadable path gives a reason instead of an
    // exception.
    const auto status = std::filesystem::status(path, statusError);
    // Checked first so a missing file gets its own reason.
    if (status.type() == std::filesystem::file_type::not_found) {
        return refuse("there is no such file");
    }
    if (statusError) {
        return refuse(statusError.message());
    }
    if (!std::filesystem::is_regular_file(status)) {
        return refuse("it is not a regular file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return refuse("it cannot be opened");
    }
    std::ostringstream content;
    // Reads the whole file as raw bytes, so parse handles any byte order mark and CR line ends
    // itself.
    content << in.rdbuf();
    std::string parseError;
    auto pack = parse(content.str(), &parseError);
    if (!pack) {
        return refuse(parseError);
    }
    // A pack that parses can still be refused for its content; all faults are joined with "; "
    // into one reason.
    if (const auto faults = packFaults(*pack); !faults.empty()) {
        std::string why;
        for (const std::string& fault : faults) {
            why += (why.empty() ? "" : "; ") + fault;
        }
        return refuse(why);
    }
    return pack;
}

std::optional<LanguagePack> LanguagePack::loadOrBuiltin(const std::string& folder,
                                                        Language language, std::string& error) {
    // E.g. folder/english.lng for English.
    const std::string path = folder + "/" + std::string(packName(language)) + ".lng";
    std::error_code statusError;
    if (std::filesystem::status(path, statusError).type() ==
        std::filesystem::file_type::not_found) {
        // Only a missing file falls back, and to the Chinese built-in whatever language was asked;
        // a file that exists but fails is reported through error, not replaced.
        return builtin();
    }
    return loadFile(path, &error);
}

const std::string& LanguagePack::text(int id) const {
    // Fixed-text ids come from the built-in Chinese pack, so a loaded pack cannot change them; the
    // this check stops the built-in pack from calling itself.
    if (TextId::isFixedText(id) && this != &builtin()) {
        return builtin().text(id);
    }
    // An unknown id gets a reference to one shared empty string, which outlives every caller.
    static const std::string kEmpty;
    const auto it = texts_.find(id);
    return it == texts_.end() ? kEmpty : it->second;
}

}  // namespace hm3300::words
