#pragma once
// The gauge of a programming run as one line on stderr: "reading 57/138", rewritten in
// place on a terminal; elsewhere (a log, a pipe) only its last state, once, at the end. A
// verified write says "writing", then "verifying", on the same line.

#include <ostream>
#include <string>

namespace hm3300::cli {

class ProgressLine {
public:
    ProgressLine(std::ostream& out, bool terminal);

    // `verb` says what the run is doing: "reading", "writing", "verifying".
    void show(const std::string& verb, int value, int maximum);
    // Ends the line; call once, when the run is over.
    void finish();

private:
    std::string text() const;

    std::ostream& out_;
    std::string verb_;
    bool terminal_;
    int value_ = 0;
    int maximum_ = 0;
};

}  // namespace hm3300::cli
