// The udev rules for programming cables, checked as udev reads them where `udevadm verify`
// is not available: every rule a comma-separated list of KEY OP "value" with a key udev
// knows and an operator that key takes, every GOTO with its LABEL; and the adapters they
// name are exactly those the cable diagnosis knows.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "port/cable_adapters.h"

namespace hm3300::port {
namespace {

// One KEY OP "value" item of a rule, with the quotes removed from the value.
struct Pair {
    std::string key;  // with its {attribute}, e.g. ATTRS{idVendor}
    std::string op;
    std::string value;
};

// Errors are collected rather than thrown, so one parse reports every error in the text.
struct Rules {
    std::vector<std::vector<Pair>> rules;
    std::vector<std::string> errors;
};

// Match keys may take only == or !=, Assign keys only the other operators, and Both keys any
// operator.
enum class Use { Match, Assign, Both };

// The keys of udev(7) by what they may do.
const std::map<std::string, Use> kKeys{
    {"ACTION", Use::Match},   {"DEVPATH", Use::Match},   {"KERNEL", Use::Match},
    {"KERNELS", Use::Match},  {"SUBSYSTEM", Use::Match}, {"SUBSYSTEMS", Use::Match},
    {"DRIVER", Use::Match},   {"DRIVERS", Use::Match},   {"ATTR", Use::Both},
    {"ATTRS", Use::Match},    {"SYSCTL", Use::Both},     {"ENV", Use::Both},
    {"CONST", Use::Match},    {"TAG", Use::Both},        {"TAGS", Use::Match},
    {"TEST", Use::Match},     {"PROGRAM", Use::Match},   {"RESULT", Use::Match},
    {"NAME", Use::Both},      {"SYMLINK", Use::Both},    {"OWNER", Use::Assign},
    {"GROUP", Use::Assign},   {"MODE", Use::Assign},     {"SECLABEL", Use::Assign},
    {"OPTIONS", Use::Assign}, {"RUN", Use::Assign},      {"LABEL", Use::Assign},
    {"GOTO", Use::Assign},    {"IMPORT", Use::Assign},
};

// Reads rules the way udev does. Lines ending in a backslash are joined, and blank and # lines are
// skipped. Each rule is split on commas, and each item is matched against the pair pattern and
// checked for a known key and an operator that key takes. GOTO targets are checked in a second
// pass over all rules, so a GOTO may come before its LABEL.
Rules parse(const std::string& text) {
    Rules parsed;
    // The groups are: 1 the upper-case key, 2 the optional {attribute}, 3 the operator, 4 the
    // value without its quotes. Surrounding whitespace is allowed, so items split off after ", "
    // still match.
    static const std::regex pair(
        R"re(\s*([A-Z]+)(\{[^}]*\})?\s*(==|!=|\+=|-=|:=|=)\s*"([^"]*)"\s*)re");
    std::istringstream lines(text);
    std::string line;
    std::string rule;
    // This counts physical lines, so an error in a joined rule is reported at the rule's last
    // line.
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\\') {
            // Only the backslash is dropped; the next line's leading spaces are kept and absorbed
            // by the pattern's leading \s*.
            rule += line.substr(0, line.size() - 1);
            continue;
        }
        rule += line;
        const auto first = rule.find_first_not_of(" \t");
        if (first == std::string::npos || rule[first] == '#') {
            rule.clear();
            continue;
        }
        std::vector<Pair> pairs;
        std::stringstream items(rule);
        std::string item;
        while (std::getline(items, item, ',')) {
            std::smatch match;
            const auto where = "line " + std::to_string(number) + ": ";
            if (!std::regex_match(item, match, pair)) {
                parsed.errors.push_back(where + "not KEY OP \"value\": " + item);
                // A malformed item is left out of the rule, while the remaining items are still
                // checked.
                continue;
            }
            const auto key = kKeys.find(match[1]);
            const bool matching = match[3] == "==" || match[3] == "!=";
            if (key == kKeys.end()) {
                parsed.errors.push_back(where + "unknown key " + match[1].str());
            } else if ((key->second == Use::Match && !matching) ||
                       (key->second == Use::Assign && matching)) {
                parsed.errors.push_back(where + match[1].str() + " does not take " +
                                        match[3].str());
            }
            // The pair is kept even when its key or operator was refused. The key keeps its
            // {attribute}, so lookups use forms such as ATTRS{idVendor}.
            pairs.push_back({match[1].str() + match[2].str(), match[3], match[4]});
        }
        parsed.rules.push_back(pairs);
        rule.clear();
    }
    std::set<std::string> labels;
    for (const auto& pairs : parsed.rules) {
        for (const Pair& p : pairs) {
            if (p.key == "LABEL") {
                labels.insert(p.value);
            }
        }
    }
    for (const auto& pairs : parsed.rules) {
        for (const Pair& p : pairs) {
            if (p.key == "GOTO" && !labels.contains(p.value)) {
                parsed.errors.push_back("GOTO \"" + p.value + "\" has no LABEL");
            }
        }
    }
    return parsed;
}

// Returns the value of the first pair with that key, or empty text when there is none.
std::string value(const std::vector<Pair>& rule, const std::string& key) {
    for (const Pair& p : rule) {
        if (p.key == key) {
            return p.value;
        }
    }
    return {};
}

std::string installedRules() {
    // A missing file reads as empty text, which the installed-rules test catches as an empty rule
    // list.
    std::ifstream file(HM3300_SOURCE_DIR "/desktop/60-hm3300d-cables.rules");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(UdevRulesTest, TheCheckFindsWhatUdevRefuses) {
    // Each of these rules breaks exactly one check, so each must give exactly its one error.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(ATTRS{idVendor}="1a86", TAG+="uaccess")", "ATTRS does not take ="},
        {R"(LABEL=="end")", "LABEL does not take =="},
        {R"(VENDOR=="1a86")", "unknown key VENDOR"},
        {R"(ATTRS{idVendor}==1a86)", "not KEY OP"},
        {R"(ATTRS{idVendor}=="1a86", GOTO="nowhere")", "GOTO \"nowhere\" has no LABEL"},
    };
    for (const auto& [rule, error] : cases) {
        const Rules parsed = parse(rule + "\n");
        ASSERT_EQ(parsed.errors.size(), 1u) << rule;
        EXPECT_NE(parsed.errors.front().find(error), std::string::npos) << parsed.errors.front();
    }
    // A comment, a blank line and a rule continued over two lines parse without errors.
    EXPECT_TRUE(
        parse("# a comment\n\nKERNEL==\"ttyUSB*\", \\\n  TAG+=\"uaccess\"\n").errors.empty());
}

TEST(UdevRulesTest, EveryCableAdapterIsLeftToTheUserAndKeptFromModemManager) {
    const Rules parsed = parse(installedRules());
    ASSERT_FALSE(parsed.rules.empty());
    for (const std::string& error : parsed.errors) {
        ADD_FAILURE() << error;
    }
    std::set<std::string> named;
    // Rules without ATTRS{idVendor} name no adapter and are skipped.
    for (const auto& rule : parsed.rules) {
        const std::string vendor = value(rule, "ATTRS{idVendor}");
        if (vendor.empty()) {
            continue;
        }
        // Adapters are compared as vendor:product, so a rule naming a vendor without a product
        // gives "vendor:" and cannot equal a known adapter.
        named.insert(vendor + ":" + value(rule, "ATTRS{idProduct}"));
        EXPECT_EQ(value(rule, "ENV{ID_MM_DEVICE_IGNORE}"), "1") << vendor;
        EXPECT_EQ(value(rule, "TAG"), "uaccess") << vendor;
    }
    std::set<std::string> known;
    for (const CableAdapter& adapter : kCableAdapters) {
        known.insert(std::string(adapter.vendor) + ":" + std::string(adapter.product));
    }
    EXPECT_EQ(named, known);
}

}  // namespace
}  // namespace hm3300::port
