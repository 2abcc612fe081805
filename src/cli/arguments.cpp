/*
 * Sorts the words in one pass from left to right. A declared valued option takes the next word as
 * its value, a declared switch is recorded, any other word that starts with '-' stops parsing with
 * an error, and everything else is positional. A repeated valued option keeps all its values in
 * order.
 */
#include "cli/arguments.h"

namespace hm3300::cli {

Arguments::Arguments(std::vector<std::string> words, std::set<std::string> valued,
                     std::set<std::string> switches) {
    // --help is accepted by every command, whether declared or not.
    switches.insert("--help");
    // Parsing stops at the first error, so the words after it are never looked at.
    for (std::size_t i = 0; i < words.size() && error_.empty(); ++i) {
        const std::string& word = words[i];
        if (valued.contains(word)) {
            if (i + 1 == words.size()) {
                error_ = word + " needs a value";
            } else {
                values_[word].push_back(words[++i]);
            }
        } else if (switches.contains(word)) {
            switches_.insert(word);
        } else if (word.size() > 1 && word[0] == '-') {
            error_ = "unknown option " + word;
        } else {
            positional_.push_back(word);
        }
    }
}

std::optional<std::string> Arguments::value(const std::string& option) const {
    const auto it = values_.find(option);
    if (it == values_.end()) {
        return std::nullopt;
    }
    // An entry only comes into being through push_back, so its list is never empty here.
    return it->second.back();
}

std::vector<std::string> Arguments::values(const std::string& option) const {
    const auto it = values_.find(option);
    return it == values_.end() ? std::vector<std::string>{} : it->second;
}

bool Arguments::has(const std::string& option) const {
    return switches_.contains(option) || values_.contains(option);
}

}  // namespace hm3300::cli
