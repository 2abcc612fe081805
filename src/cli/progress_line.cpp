#include "cli/progress_line.h"

namespace hm3300::cli {

ProgressLine::ProgressLine(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}

void ProgressLine::show(const std::string& verb, int value, int maximum) {
    // Whatever a longer line before showed is blanked out.
    const std::size_t shown = text().size();
    verb_ = verb;
    value_ = value;
    maximum_ = maximum;
    if (terminal_) {
        const std::string line = text();
        out_ << '\r' << line << std::string(shown > line.size() ? shown - line.size() : 0, ' ')
             << std::flush;
    }
}

void ProgressLine::finish() {
    if (terminal_) {
        out_ << '\n';
    } else {
        out_ << text() << '\n';
    }
    out_ << std::flush;
}

std::string ProgressLine::text() const {
    return verb_ + " " + std::to_string(value_) + "/" + std::to_string(maximum_);
}

}  // namespace hm3300::cli
