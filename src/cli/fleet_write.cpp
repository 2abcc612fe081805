/*
 * Drives the writing of one codeplug into many radios. Both modes check the codeplug once with
 * codec::checkWritable, then give each radio a copy with its own identity and options naming its
 * port and a numbered trace file, and run it; each run is kept in the programming log, and the
 * results end in the table and status of fleet_report. Side by side runs every port on a QThread
 * and reports after all have ended; one after another loops on the first port, prompting on stderr
 * between radios.
 */
#include "cli/fleet_write.h"
#include "words/message_text.h"

#include <unistd.h>

#include <QThread>
#include <iostream>
#include <memory>

#include "cli/command_context.h"
#include "cli/exit_status.h"
#include "cli/fleet_report.h"
#include "cli/progress_line.h"
#include "cli/stop_signals.h"
#include "codec/write_check.h"

namespace hm3300::cli {

namespace {

// The options of the `number`-th radio (from 1) on `port`: each radio keeps a trace of its
// own, FILE.1, FILE.2, ... in the order of the ports or one after another.
RadioOptions optionsOfRadio(const FleetWrite& write, const std::string& port, std::size_t number) {
    RadioOptions options = write.options;
    options.session.portPath = port;
    if (!options.tracePath.empty()) {
        // Appends the radio's number, e.g. the trace path trace.log becomes trace.log.2 for the
        // second radio.
        options.tracePath += "." + std::to_string(number);
    }
    return options;
}

model::Codeplug codeplugOf(const model::Codeplug& codeplug,
                           const std::optional<fleet::RadioIdentity>& identity) {
    model::Codeplug copy = codeplug;
    if (identity) {
        fleet::giveIdentity(copy, *identity);
    }
    return copy;
}

// The codeplug is the same for every radio: a value no radio can take is told once, and
// nothing is sent to any of them.
bool writable(const FleetWrite& write, const model::Codeplug& codeplug) {
    const auto problems = codec::checkWritable(codeplug);
    if (!problems.empty()) {
        printWriteProblems(write.fileName, problems, "nothing was sent to any radio");
    }
    return problems.empty();
}

// "q" (or "Q"), blanks around it allowed.
bool isStop(const std::string& answer) {
    const auto first = answer.find_first_not_of(" \t\r");
    const auto last = answer.find_last_not_of(" \t\r");
    // Blanks are trimmed and exactly one character must remain, so " q " stops while "quit" or a
    // bare Enter does not.
    return first != std::string::npos && first == last &&
           (answer[first] == 'q' || answer[first] == 'Q');
}

int finish(const std::vector<RadioResult>& radios) {
    printRadioTable(radios, std::cout);
    return mostSeriousStatus(radios);
}

}  // namespace

std::optional<fleet::RadioIdentity> FleetWrite::identity(std::uint64_t offset) const {
    if (!ownIds) {
        return std::nullopt;
    }
    // An empty entry from the sequence gives no identity, just as when no own IDs were asked for.
    const auto ownId = ownIds->at(offset);
    if (!ownId) {
        return std::nullopt;
    }
    return fleet::RadioIdentity{*ownId, pttIdFollowsOwnId};
}

int writeSideBySide(const FleetWrite& write, const model::Codeplug& codeplug) {
    if (!writable(write, codeplug)) {
        return ExitStatus::NotWritable;
    }
    const StopSignals stopSignals;
    ProgressLine progress(std::cerr, "writing", ::isatty(STDERR_FILENO), write.ports.size());
    // Sized before any thread starts, so the vector never reallocates and the reference each
    // thread holds to its element stays valid.
    std::vector<RadioResult> radios(write.ports.size());
    std::vector<std::unique_ptr<QThread>> threads;
    for (std::size_t index = 0; index < write.ports.size(); ++index) {
        RadioResult& radio = radios[index];
        radio.port = write.ports[index];
        const auto identity = write.identity(index);
        radio.ownId = identity ? identity->ownId : std::string();
        // Each thread owns its radio's result, codeplug, port and event loop.
        threads.emplace_back(QThread::create([&radio, &write, &codeplug, &progress, index,
                                              identity] {
            // Each thread works on its own copy, so giving one radio its identity leaves the
            // shared codeplug and the other radios untouched.
            model::Codeplug own = codeplugOf(codeplug, identity);
            radio.run = runRadio(optionsOfRadio(write, radio.port, index + 1), link::RunMode::Write,
                                 own, [&progress, index](int value, int maximum) {
                                     progress.show(index, value, maximum);
                                 });
            if (auto warning = keepInLog(link::RunMode::Write, radio.run, write.fileName);
                !warning.empty()) {
                // Kept in the run instead of printed here; results are reported below, in port
                // order, only after every thread has been waited for.
                radio.run.outcome.warnings.push_back(std::move(warning));
            }
        }));
        threads.back()->start();
    }
    for (const auto& thread : threads) {
        thread->wait();
    }
    progress.finish();
    for (const RadioResult& radio : radios) {
        reportRun(radio.run, link::RunMode::Write, write.fileName,
                  "hm3300d-cli: " + radio.port + ": ");
    }
    return finish(radios);
}

int writeOneAfterAnother(const FleetWrite& write, const model::Codeplug& codeplug,
                         std::istream& input) {
    if (!writable(write, codeplug)) {
        return ExitStatus::NotWritable;
    }
    const StopSignals stopSignals;
    std::vector<RadioResult> radios;
    std::uint64_t written = 0;
    for (auto identity = write.identity(0);;) {
        // Taken afresh each pass, since emplace_back may move the earlier elements.
        RadioResult& radio = radios.emplace_back();
        radio.port = write.ports.front();
        radio.ownId = identity ? identity->ownId : std::string();
        std::cerr << "radio " << radios.size()
                  << (identity ? " (own ID " + identity->ownId + ")" : std::string()) << " on "
                  << radio.port << "\n";
        model::Codeplug own = codeplugOf(codeplug, identity);
        // radios.size() already counts this radio, so trace numbers start at 1.
        radio.run = runOnRadio(optionsOfRadio(write, radio.port, radios.size()),
                               link::RunMode::Write, own, write.fileName);
        if (const auto warning = keepInLog(link::RunMode::Write, radio.run, write.fileName);
            !warning.empty()) {
            std::cerr << "hm3300d-cli: warning: " << warning << "\n";
        }
        // A stop signal ends the row right after the run, before the prompt.
        if (StopSignals::requested()) {
            break;
        }
        // Only a successful run advances the identity and the count written; after a failure the
        // same own ID goes to the next radio connected.
        if (radio.run.outcome.ok()) {
            identity = write.identity(++written);
            // With own IDs asked for, no next identity means the digits ran out; radio.ownId still
            // names the last ID written.
            if (write.ownIds && !identity) {
                std::cerr << "hm3300d-cli: " << radio.ownId << " was the last own ID of "
                          << write.ownIds->digits() << " digits\n";
                break;
            }
        }
        std::cerr << "Connect the next radio and press Enter (q and Enter to stop): " << std::flush;
        std::string answer;
        // End of input ends the row, with a newline to close the prompt line.
        if (!std::getline(input, answer)) {
            std::cerr << "\n";
            break;
        }
        if (isStop(answer) || StopSignals::requested()) {
            break;
        }
    }
    return finish(radios);
}

}  // namespace hm3300::cli
