/*
 * Keeps the bookkeeping that a read or write procedure shares with its run: reads that get one
 * chance, a progress gauge, the first failure, warnings, and the final RunOutcome. fail is where
 * linkOk is cleared. outcome copies the kept failure only while linkOk is false, then adds the
 * progress count, the warnings and the image in every case.
 */
#include "link/run_context.h"

#include <algorithm>
#include <cassert>

#include "codec/memory_map.h"
#include "model/text_ids.h"

namespace hm3300::link {

namespace TextId = model::TextId;

RunContext::RunContext(SerialLink& link, model::Codeplug& document, int gaugeMaximum,
                       ProgressCallback progress)
    : link(link), document(document), gaugeMaximum_(gaugeMaximum), progress_(std::move(progress)) {}

// The accepted reply's data is moved out. On a refusal the failure is recorded through fail before
// the empty result is returned.
std::optional<codec::Bytes> RunContext::readOnce(const model::Message& step,
                                                 std::uint16_t address) {
    Reply reply = readBlock(link, address, codec::kBlockSize);
    if (!reply.accepted()) {
        fail(step, reply.verdict);
        return std::nullopt;
    }
    return std::move(reply.data);
}

void RunContext::progressStep() {
    showGauge(++progressCount);
}

void RunContext::gaugeFull() {
    showGauge(gaugeMaximum_);
}

// The value is capped at the maximum, so 140 steps against a maximum of 138 show as 138 of 138.
// Without a callback nothing is shown.
void RunContext::showGauge(int value) {
    if (progress_) {
        progress_(std::min(value, gaugeMaximum_), gaugeMaximum_);
    }
}

// The refusal is described from the verdict together with whatever the link received for this
// exchange.
void RunContext::fail(const model::Message& step, Verdict verdict) {
    fail(step, describeRefusal(verdict, link.rxBuffer()));
}

// linkOk is cleared on every call, but only the first failure is stored; later calls change
// nothing else.
void RunContext::fail(const model::Message& step, model::Message description, RunFailure kind) {
    linkOk = false;
    if (failure_) {
        return;
    }
    RunOutcome failure;
    failure.step = step;
    // A stop the user asked for wins over the kind given, NotForThisRadio included, so the report
    // names the interruption at this step.
    if (link.stopped()) {
        failure.failure = RunFailure::Interrupted;
        failure.description = {TextId::InterruptedAt, {step}};
    } else if (kind == RunFailure::NotForThisRadio) {
        // Not the radio's answer but what it reported: the description says it all.
        failure.failure = kind;
        failure.description = std::move(description);
    } else {
        failure.failure = kind;
        // The received text is taken at the moment of failure. An empty buffer is shown as the
        // Nothing text.
        failure.received = link.rxBuffer();
        const model::Message received =
            failure.received.empty() ? model::Message(TextId::Nothing) : failure.received;
        failure.description = {TextId::StepFailed, {step, std::move(description), received}};
    }
    failure_ = std::move(failure);
}

void RunContext::warn(model::Message warning) {
    warnings_.push_back(std::move(warning));
}

RunOutcome RunContext::outcome() const {
    RunOutcome outcome;
    if (!linkOk) {
        // Every phase that leaves linkOk false says why through fail().
        assert(failure_);
        outcome = *failure_;
        // radioHoldsMix is copied only for a failed run; a successful outcome always leaves it
        // false.
        outcome.radioHoldsMix = radioChanging;
    }
    outcome.progressCount = progressCount;
    outcome.warnings = warnings_;
    outcome.image = image;
    return outcome;
}

// Each step name carries the channel or block number as decimal text.
model::Message channelSlotStep(int channel) {
    return {TextId::ChannelSlotStep, {std::to_string(channel)}};
}
model::Message nameSlotStep(int channel) {
    return {TextId::AliasStep, {std::to_string(channel)}};
}
model::Message callBlockStep(int block) {
    return {TextId::CallBlockStep, {std::to_string(block)}};
}
model::Message clearedBlockStep(int block) {
    return {TextId::ClearedBlockStep, {std::to_string(block)}};
}

}  // namespace hm3300::link
