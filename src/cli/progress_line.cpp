/*
 * Keeps the verb and gauges of a programming run under one mutex, so the threads of several radios
 * can update the line in any order. On a terminal each show redraws the line.
 */
#include "cli/progress_line.h"
#include "words/message_text.h"

namespace hm3300::cli {

ProgressLine::ProgressLine(std::ostream& out, std::string verb, bool terminal, std::size_t gauges)
    : out_(out), verb_(std::move(verb)), terminal_(terminal), gauges_(gauges, {0, 0}) {}

void ProgressLine::show(std::size_t gauge, int value, int maximum) {
    const std::lock_guard lock(mutex_);
    // at() throws for a gauge number at or beyond the count given to the constructor.
    gauges_.at(gauge) = {value, maximum};
    if (terminal_) {
        // The carriage return puts the cursor back at the start, so each state overwrites the
        // last.
        out_ << '\r' << text() << std::flush;
    }
}

void ProgressLine::setVerb(std::string verb) {
    const std::lock_guard lock(mutex_);
    if (verb == verb_) {
        return;
    }
    // A shorter line than the one shown would leave the end of that on the terminal.
    const std::size_t shown = text().size();
    verb_ = std::move(verb);
    if (terminal_) {
        // The old line is only blanked here; the next show draws it with the new verb.
        out_ << '\r' << std::string(shown, ' ');
    }
}

void ProgressLine::finish() {
    const std::lock_guard lock(mutex_);
    if (terminal_) {
        out_ << '\n';
    } else {
        // Off a terminal nothing was printed before, so the last state is written now, once: a
        // single gauge at 138 of 138 while reading gives "reading 138/138".
        out_ << text() << '\n';
    }
    out_ << std::flush;
}

std::string ProgressLine::text() const {
    std::string line = verb_;
    if (gauges_.size() > 1) {
        line += " " + std::to_string(gauges_.size()) + " radios:";
    }
    for (const auto& [value, maximum] : gauges_) {
        line += " " + std::to_string(value) + "/" + std::to_string(maximum);
    }
    return line;
}

}  // namespace hm3300::cli
