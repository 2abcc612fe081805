#include "link/exchange.h"

#include <algorithm>
#include <functional>

#include "link/frame.h"
#include "link/requests.h"
#include "model/text_ids.h"

namespace hm3300::link {

namespace {

// Type, length and two address bytes come before a data frame's data.
constexpr std::size_t kDataOffset = 8;

// Exactly one data frame: its length byte counts the address and `byteCount` data bytes,
// and it carries `address`.
bool answersRequest(std::string_view reply, std::uint16_t address, int byteCount) {
    const auto dataLength = 2 * static_cast<std::size_t>(byteCount);
    return reply.size() == kDataOffset + dataLength + 2 &&
           codec::byteAt(reply, 2) == 2 + byteCount &&
           reply.substr(4, 4) == codec::hexWord(address);
}

using ReplyTest = std::function<bool(std::string_view reply)>;

bool isAck(std::string_view reply) {
    return reply == kAckReply;
}

// Two Acks or more, and nothing else.
bool onlyAcks(std::string_view reply) {
    if (reply.size() < 2 * kAckReply.size() || reply.size() % kAckReply.size() != 0) {
        return false;
    }
    for (std::size_t at = 0; at < reply.size(); at += kAckReply.size()) {
        if (reply.substr(at, kAckReply.size()) != kAckReply) {
            return false;
        }
    }
    return true;
}

// Sends `text` and asks again while the radio answers Busy; true when the last reply is
// something else. A reply that is neither `expected` nor Busy is listened to until the line
// is quiet before it is judged.
bool sendUntilNotBusy(SerialLink& link, std::string_view text, int ms, const ReplyTest& expected) {
    for (int busy = 0; busy < kMaxBusyReplies; ++busy) {
        if (busy > 0) {
            link.backOffAfterBusy();
        }
        link.sendAndWait(text, ms);
        // After a stop nothing was sent, so nothing can come late.
        if (link.rxBuffer() != kBusyReply && !expected(link.rxBuffer()) && !link.stopped()) {
            link.settle();
        }
        if (link.rxBuffer() != kBusyReply) {
            return true;
        }
    }
    return false;
}

Reply acceptedOnAck(SerialLink& link, std::string_view text, int ms) {
    if (!sendUntilNotBusy(link, text, ms, isAck)) {
        return {Verdict::KeptBusy, {}};
    }
    return {isAck(link.rxBuffer()) ? Verdict::Accepted : Verdict::Refused, {}};
}

}  // namespace

Reply readBlock(SerialLink& link, std::uint16_t address, int byteCount) {
    const HexText request = readRequest(address, byteCount);
    const auto expected = [address, byteCount](std::string_view reply) {
        return checksumOk(reply) && answersRequest(reply, address, byteCount);
    };
    for (int badReplies = 0; badReplies < kMaxBadReplies; ++badReplies) {
        if (!sendUntilNotBusy(link, request, kBlockWaitMs, expected)) {
            return {Verdict::KeptBusy, {}};
        }
        const HexText& reply = link.rxBuffer();
        if (codec::byteAt(reply, 0) != FrameType::DataFrame) {
            return {Verdict::Refused, {}};
        }
        // A stale frame or one meant for another block would be decoded into the wrong
        // place: it is asked for again, like a frame damaged on the way.
        if (!link.replyChecksumOk() || !answersRequest(reply, address, byteCount)) {
            continue;
        }
        const auto data = codec::hexTextToBytes(
            std::string_view(reply).substr(kDataOffset, 2 * static_cast<std::size_t>(byteCount)));
        return {Verdict::Accepted, data.value()};
    }
    return {Verdict::KeptBadReplies, {}};
}

Reply writeBlock(SerialLink& link, std::uint16_t address, std::span<const std::uint8_t> data,
                 bool sentBefore) {
    Reply reply = acceptedOnAck(link, writeRequest(address, data), kBlockWaitMs);
    if ((reply.accepted() && sentBefore) || onlyAcks(link.rxBuffer())) {
        reply = confirmWritten(link, address, data);
    }
    return reply;
}

Reply waitUntilReady(SerialLink& link) {
    return acceptedOnAck(link, kReadyRequest, kHandshakeWaitMs);
}

Reply confirmWritten(SerialLink& link, std::uint16_t address, std::span<const std::uint8_t> data) {
    link.settle();
    const int byteCount = static_cast<int>(data.size());
    for (int read = 0; read < kConfirmReads; ++read) {
        const Reply reply = readBlock(link, address, byteCount);
        if (reply.accepted()) {
            return {std::ranges::equal(reply.data, data) ? Verdict::Accepted : Verdict::Unconfirmed,
                    {}};
        }
        if (reply.verdict != Verdict::Refused) {
            break;
        }
    }
    return {Verdict::Unconfirmed, {}};
}

model::Message describeRefusal(Verdict verdict, std::string_view received) {
    switch (verdict) {
        case Verdict::Accepted:
            return {};
        case Verdict::Refused:
            return model::Message(received.empty() ? model::TextId::NoReply
                                                   : model::TextId::UnexpectedReply);
        case Verdict::KeptBusy:
            return {model::TextId::KeptBusy, {std::to_string(kMaxBusyReplies)}};
        case Verdict::KeptBadReplies:
            return {model::TextId::KeptBadReplies, {std::to_string(kMaxBadReplies)}};
        case Verdict::Unconfirmed:
            return model::Message(model::TextId::WriteUnconfirmed);
    }
    return {};
}

}  // namespace hm3300::link
