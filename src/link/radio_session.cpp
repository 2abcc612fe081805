/*
 * Holds one port and link from open() to close() and runs the conversation that the session mode
 * calls for. open() must come first (run() asserts it); it fixes the mode, options and start
 * channel for every later run. A read runs into a copy of the document, while a write or
 * comparison goes through sent_ and written_: encodeSent makes written_ from sent_, and
 * readBackAndCompare asks the radio for exactly written_'s blocks. A verified write is thus two
 * programming runs, the second opened AfterRestart, with progress mapped onto one gauge.
 */
#include "link/radio_session.h"

#include <cassert>

#include "codec/write_check.h"
#include "compare/image_compare.h"
#include "link/link_trace.h"
#include "link/read_back.h"
#include "link/read_procedure.h"
#include "link/write_procedure.h"
#include "model/text_ids.h"
#include "words/message_text.h"

namespace hm3300::link {

namespace {

namespace TextId = model::TextId;

// An outcome that ends before any port is touched, carrying the write check's problems for the
// caller to list.
RunOutcome notWritable(std::vector<codec::WriteProblem> problems) {
    RunOutcome outcome;
    outcome.failure = RunFailure::NotWritable;
    outcome.step = model::Message(TextId::WriteCheckStep);
    outcome.description = model::Message(TextId::CannotBeWritten);
    outcome.problems = std::move(problems);
    return outcome;
}

RunOutcome portUnavailable(model::Message reason) {
    RunOutcome outcome;
    outcome.failure = RunFailure::PortUnavailable;
    outcome.step = model::Message(TextId::PortStep);
    outcome.description = std::move(reason);
    return outcome;
}

std::string modeName(RunMode mode) {
    switch (mode) {
        case RunMode::Read:
            return "read";
        case RunMode::Write:
            return "write";
        case RunMode::Compare:
            break;
    }
    return "comparison";
}

// `progress` for a part of a run, shown as the stretch from `offset` on a gauge of `maximum`.
ProgressCallback stretch(const ProgressCallback& progress, int offset, int maximum) {
    if (!progress) {
        return {};
    }
    // The run's own maximum is dropped for the session's, so on a verified write a verifying read
    // at 10 shows as 158 of 296.
    return [progress, offset, maximum](int value, int) { progress(offset + value, maximum); };
}

}  // namespace

RadioSession::RadioSession(PortProvider& ports, Waiter& waiter, model::Codeplug& document)
    : ports_(ports), waiter_(waiter), document_(document) {}

RadioSession::~RadioSession() {
    close();
}

RunOutcome RadioSession::open(RunMode mode, const SessionOptions& options) {
    // Any earlier port and link are closed first, so an early return below leaves the session
    // closed.
    close();
    // What a write sends: the document itself, or for a comparison a copy as a write would
    // send it.
    model::Codeplug* sent = nullptr;
    if (mode == RunMode::Write) {
        // A write changes the document itself: VOX off in single-head mode, and chooseStartChannel
        // may set VFO/MR and MR freq./MR CH.
        sent = &document_;
    } else if (mode == RunMode::Compare) {
        // A comparison changes only its own copy, never the document.
        sent_ = document_;
        sent = &sent_;
    }
    if (sent != nullptr) {
        if (options.singleHead) {
            sent->channels.turnVoxOff();
        }
        if (auto problems = codec::checkWritable(*sent); !problems.empty()) {
            return notWritable(std::move(problems));
        }
    }
    if (model::Message reason = ports_.probe(options.portPath); !reason.empty()) {
        return portUnavailable(std::move(reason));
    }
    auto port = ports_.create(options.portPath);
    auto link = std::make_unique<SerialLink>(*port, waiter_);
    port->attach(*link);
    if (!port->setOpen(true)) {
        // The port and link built above are dropped on return, so isOpen() stays false.
        return portUnavailable({TextId::PortCannotOpen, {options.portPath, port->problem()}});
    }
    link->setSingleHead(options.singleHead);
    link->setPacing(options.pacing);
    link->setTrace(trace_);
    link->setStopRequest(stopRequested_);
    // The session takes over mode, options, port and link only once the port is open.
    mode_ = mode;
    options_ = options;
    port_ = std::move(port);
    link_ = std::move(link);
    // Chosen once per open: for a read from the document itself, which it may change as it does
    // for a write; every encodeSent reuses it.
    startChannel_ = chooseStartChannel(sent != nullptr ? *sent : document_);
    return {};
}

RunOutcome RadioSession::run(const ProgressCallback& progress) {
    assert(isOpen());
    note(modeName(mode_) + " on " + options_.portPath +
         (options_.singleHead ? ", single-head cable" : ", dual-head cable") +
         (options_.pacing == Pacing::Fast ? ", fast link" : ", fixed waits"));
    RunOutcome outcome;
    if (mode_ == RunMode::Read) {
        model::Codeplug copy = document_;
        outcome = runProgramming(*link_, copy, Opening::AfterPortReset, kReadGaugeMaximum,
                                 readRadio, progress);
        if (outcome.ok()) {
            document_ = std::move(copy);
        } else {
            // The band lists are the workstation's, not the codeplug's: the ranges the radio
            // reported before the failure are kept as a whole read keeps them.
            document_.bands = std::move(copy.bands);
        }
    } else if (mode_ == RunMode::Write) {
        outcome = writeAndVerify(progress);
    } else {
        outcome = readBackAndCompare(Opening::AfterPortReset, progress);
    }
    // Set when the port reset could not reopen the port or the cable was pulled.
    if (const std::string problem = port_->problem(); !outcome.ok() && !problem.empty()) {
        outcome.description = {TextId::WithPortProblem,
                               {std::move(outcome.description), options_.portPath, problem}};
    }
    // Only link failures get the provider's advice about the port.
    if (outcome.failure == RunFailure::LinkFailed) {
        outcome.description = model::withLines(std::move(outcome.description),
                                               ports_.adviceAfterFailure(options_.portPath));
    }
    note(outcome.ok() ? "done" : words::english(outcome.description));
    return outcome;
}

// A write adjustment changes a copy, which is checked as the document was.
RunOutcome RadioSession::writeAndVerify(const ProgressCallback& progress) {
    // sent_ is copied from the document on every write, so each adjustment starts from the
    // unadjusted document.
    sent_ = document_;
    if (writeAdjustment_) {
        writeAdjustment_(sent_);
        if (auto problems = codec::checkWritable(sent_); !problems.empty()) {
            return notWritable(std::move(problems));
        }
    }
    const bool verify = options_.verify;
    const int maximum = gaugeMaximum(RunMode::Write, verify);
    const RunOutcome written = runProgramming(
        *link_, sent_, Opening::AfterPortReset, kWriteGaugeMaximum,
        [this](RunContext& run) { writeRadio(run, encodeSent()); }, stretch(progress, 0, maximum));
    // A failed write, or one without verify, ends here with the write's own outcome.
    if (!written.ok() || !verify) {
        return written;
    }
    note("verifying read");
    // AfterRestart skips the port reset and keeps handshaking for kRestartBoundMs, since the radio
    // may restart after the write's end command.
    RunOutcome outcome =
        readBackAndCompare(Opening::AfterRestart, stretch(progress, kWriteGaugeMaximum, maximum));
    // The write's warnings come first, and its progress count and image replace the read's, so the
    // outcome describes what was written.
    outcome.warnings.insert(outcome.warnings.begin(), written.warnings.begin(),
                            written.warnings.end());
    outcome.progressCount = written.progressCount;
    outcome.image = written.image;
    if (!outcome.ok()) {
        // Any failure of the verifying read marks the write as sent but not verified; only a link
        // failure is reworded as a failed verifying read.
        outcome.writtenNotVerified = true;
        if (outcome.failure == RunFailure::LinkFailed) {
            outcome.description = {TextId::VerifyReadFailed, {std::move(outcome.description)}};
        }
    } else if (!outcome.differences.empty()) {
        outcome.failure = RunFailure::NotVerified;
        // The count of differences fills the text: three differences give NotAsWritten with "3".
        outcome.description = {TextId::NotAsWritten, {std::to_string(outcome.differences.size())}};
    } else {
        outcome.verified = true;
    }
    return outcome;
}

const codec::ImageWrite& RadioSession::encodeSent() {
    written_ = codec::encode(sent_, startChannel_);
    return written_;
}

RunOutcome RadioSession::readBackAndCompare(Opening opening, const ProgressCallback& progress) {
    // A comparison has no write before it, so written_ is made here; a verifying read uses the
    // image its write just made.
    if (mode_ == RunMode::Compare) {
        encodeSent();
    }
    codec::MemoryImage radio;
    // The closure fills `radio`, which stays erased when the run fails before the procedure runs.
    RunOutcome outcome = runProgramming(
        *link_, sent_, opening, kWriteGaugeMaximum,
        [this, &radio](RunContext& run) { radio = readBack(run, written_.blocks); }, progress);
    // Images are compared only after a whole run; a failed run reports no differences.
    if (outcome.ok()) {
        outcome.differences = compare::compareImages(written_, radio, sent_);
    }
    return outcome;
}

void RadioSession::close() {
    if (port_) {
        // On a second call port_ is already null, so nothing is closed twice.
        port_->setOpen(false);
    }
    link_.reset();
    port_.reset();
}

void RadioSession::setTrace(LinkTrace* trace) {
    trace_ = trace;
    // An open session hands the new trace to its link at once; otherwise open() does.
    if (link_) {
        link_->setTrace(trace);
    }
}

void RadioSession::setStopRequest(std::function<bool()> stopRequested) {
    stopRequested_ = std::move(stopRequested);
    if (link_) {
        link_->setStopRequest(stopRequested_);
    }
}

void RadioSession::setWriteAdjustment(std::function<void(model::Codeplug&)> adjust) {
    // Read by writeAndVerify on each write, so it takes effect at the next one.
    writeAdjustment_ = std::move(adjust);
}

void RadioSession::note(const std::string& text) {
    // Without a trace, notes are dropped.
    if (trace_ != nullptr) {
        trace_->note(waiter_.nowMs(), text);
    }
}

}  // namespace hm3300::link
