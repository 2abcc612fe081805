/*
 * Turns the runs of several radios into a text table and one exit status. Each run's result is
 * reduced to a short English phrase, and statuses are ranked by their place in kBySeriousness so
 * that the most serious one is returned.
 */
#include "cli/fleet_report.h"

#include <algorithm>
#include <array>

#include "cli/exit_status.h"
#include "cli/text_table.h"
#include "words/message_text.h"

namespace hm3300::cli {

namespace {

// The statuses of one radio, the most serious first.
constexpr std::array kBySeriousness{ExitStatus::Interrupted, ExitStatus::HungUp,
                                    ExitStatus::LinkFailed,  ExitStatus::NotAsWritten,
                                    ExitStatus::NotWritable, ExitStatus::PortUnavailable,
                                    ExitStatus::FileError};

std::size_t seriousness(int status) {
    const auto found = std::find(kBySeriousness.begin(), kBySeriousness.end(), status);
    // The rank is the distance from the end: Interrupted at index 0 ranks 7, FileError ranks 1,
    // and a status not listed, Success included, is not found and ranks 0.
    return static_cast<std::size_t>(kBySeriousness.end() - found);
}

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

std::string resultText(const RadioRun& run) {
    // A trace problem takes the place of the run's own outcome in the table.
    if (!run.traceProblem.empty()) {
        return "failed: " + run.traceProblem;
    }
    const link::RunOutcome& outcome = run.outcome;
    switch (outcome.failure) {
        case link::RunFailure::None:
            return outcome.verified ? "written and verified" : "written";
        case link::RunFailure::NotVerified:
            return "differs: " + firstLine(words::english(outcome.description));
        case link::RunFailure::Interrupted:
            return "stopped: " + firstLine(words::english(outcome.description));
        // Only this case keeps the whole description; the others show its first line.
        case link::RunFailure::NotWritable:
            return "failed: " + words::english(outcome.description);
        default:
            return "failed: " + firstLine(words::english(outcome.description));
    }
}

}  // namespace

void printRadioTable(const std::vector<RadioResult>& radios, std::ostream& out) {
    TextTable table;
    table.addRow({"PORT", "OWN ID", "RESULT", "TIME"});
    for (const RadioResult& radio : radios) {
        table.addRow({radio.port, radio.ownId.empty() ? "-" : radio.ownId, resultText(radio.run),
                      logbook::logDuration(radio.run.facts.milliseconds) + " s"});
    }
    table.print(out);
}

int mostSeriousStatus(const std::vector<RadioResult>& radios) {
    int status = ExitStatus::Success;
    for (const RadioResult& radio : radios) {
        // Strict greater-than keeps the first radio's status among equally serious ones, and a
        // status ranked 0 never replaces Success.
        if (seriousness(radio.run.status) > seriousness(status)) {
            status = radio.run.status;
        }
    }
    return status;
}

}  // namespace hm3300::cli
