#pragma once
// The gauge of a programming run as one line on stderr: "reading 57/138", rewritten in
// place on a terminal; elsewhere (a log, a pipe) only its last state, once, at the end. A
// verified write says "writing", then "verifying", on the same line.
// Radios written side by side share the line, each gauge in the order of their ports:
// "writing 3 radios: 57/148 60/148 12/148"; their threads may show progress at any time.

#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace hm3300::cli {

class ProgressLine {
public:
    ProgressLine(std::ostream& out, std::string verb, bool terminal, std::size_t gauges = 1);

    void show(int value, int maximum) { show(0, value, maximum); }
    void show(std::size_t gauge, int value, int maximum);
    // What the runs are doing from here on: "verifying".
    void setVerb(std::string verb);
    // Ends the line; call once, when the runs are over.
    void finish();

private:
    std::string text() const;

    std::mutex mutex_;
    std::ostream& out_;
    std::string verb_;
    bool terminal_;
    std::vector<std::pair<int, int>> gauges_;  // value and maximum
};

}  // namespace hm3300::cli
