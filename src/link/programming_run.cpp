#include "link/programming_run.h"

#include <optional>

#include "link/frame.h"
#include "link/read_procedure.h"
#include "link/write_procedure.h"
#include "model/text_ids.h"

namespace hm3300::link {

namespace {

constexpr std::string_view kNoStartChannel = "FF";

// The first channel whose receive frequency lies in the active band's receive range. A band
// text without three-digit limits holds no channel.
std::optional<int> firstChannelInActiveBand(const model::Codeplug& document) {
    const auto range = model::parseBandRange(model::activeReceiveBand(document).selectedText());
    if (!range) {
        return std::nullopt;
    }
    for (int channel = 1; channel <= model::ChannelTable::kRows; ++channel) {
        const auto frequency = model::frequencyOfText(
            model::frequencyFieldText(document.channels.row(channel).rxFreq));
        if (frequency && range->includesBelowUpper(*frequency)) {
            return channel;
        }
    }
    return std::nullopt;
}

// Whether another handshake goes out after `attempt` ones, sent from `startMs` on.
bool handshakeAgain(const SerialLink& link, Opening opening, int attempt, std::int64_t startMs) {
    if (link.stopped()) {
        return false;
    }
    return opening == Opening::AfterPortReset
               ? attempt < kHandshakeAttempts
               : attempt == 0 || link.nowMs() - startMs < kRestartBoundMs;
}

void handshake(RunContext& run, Opening opening) {
    const std::int64_t start = run.link.nowMs();
    for (int attempt = 0; handshakeAgain(run.link, opening, attempt, start); ++attempt) {
        run.link.sendAndWait(kHandshakeRequest, kHandshakeWaitMs);
        if (run.link.rxBuffer() == kIdentificationReply) {
            run.linkOk = true;
            // The identification may have answered an earlier attempt, whose twin must not
            // reach the ready request.
            if (attempt > 0) {
                run.link.settle();
            }
            return;
        }
    }
    run.fail(model::Message(model::TextId::HandshakeStep),
             model::Message(run.link.rxBuffer().empty() ? model::TextId::RadioSilent
                                                        : model::TextId::RadioUnidentified));
}

void waitReady(RunContext& run) {
    const Reply reply = waitUntilReady(run.link);
    if (!reply.accepted()) {
        run.fail(model::Message(model::TextId::ReadyStep), reply.verdict);
    }
}

}  // namespace

int gaugeMaximum(RunMode mode, bool verify) {
    switch (mode) {
        case RunMode::Read:
            return kReadGaugeMaximum;
        case RunMode::Write:
            return kWriteGaugeMaximum * (verify ? 2 : 1);
        case RunMode::Compare:
            break;
    }
    // A comparison reads back the blocks of a write, and counts them as the write does.
    return kWriteGaugeMaximum;
}

bool showsVerifyingRead(int value, int maximum) {
    return maximum == gaugeMaximum(RunMode::Write, true) && value >= kWriteGaugeMaximum;
}

std::string chooseStartChannel(model::Codeplug& document) {
    if (const auto channel = firstChannelInActiveBand(document)) {
        return codec::hexByte(static_cast<unsigned>(*channel));
    }
    document.settings.setChoice(model::Option::VFO_MR, 1);
    document.settings.setChoice(model::Option::MR_freq_MR_CH, 1);
    return std::string(kNoStartChannel);
}

RunOutcome runProgramming(SerialLink& link, model::Codeplug& document, Opening opening,
                          int gaugeMaximum, const Procedure& procedure,
                          const ProgressCallback& progress) {
    RunContext run(link, document, gaugeMaximum, progress);
    run.showGauge(0);
    if (opening == Opening::AfterPortReset && !link.resetPort(kPortResetWaitMs)) {
        run.fail(model::Message(model::TextId::PortStep),
                 model::Message(model::TextId::PortNotReopened), RunFailure::PortUnavailable);
        return run.outcome();
    }
    handshake(run, opening);
    if (run.linkOk) {
        waitReady(run);
    }
    if (run.linkOk) {
        procedure(run);
    }
    // Always, also after a failed handshake or a stop, so the radio leaves programming
    // mode; the reply is not examined.
    link.sendFinal(kEndRequest, kHandshakeWaitMs);
    return run.outcome();
}

}  // namespace hm3300::link
