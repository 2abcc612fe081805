/*
 * Implements the scripted radio. Each write records the frame as hex text and picks a reply: a
 * one-shot script, then a standing script, then the radio's normal answer out of `memory`. The
 * reply bytes are filed into `pending_` in time order. Each wait calls `deliver`, which hands the
 * due arrivals to the attached link and moves the virtual clock. `attach` must come before any
 * wait that delivers bytes, since `deliver` calls through `link_`. The port and port-provider
 * wrappers let a session reach the same radio.
 */
#include "fake_radio.h"

#include <algorithm>
#include <utility>

#include "codec/hex_text.h"
#include "codec/memory_map.h"
#include "link/frame.h"
#include "link/requests.h"

namespace hm3300::link::testing {

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& hex) {
    // Unwraps the decode result, so this is only for hex known to be well formed.
    return codec::hexTextToBytes(hex).value();
}

std::string withChecksum(std::vector<std::uint8_t> bytes) {
    // Appends `xorOf` of the bytes as the last byte, the checksum that `write` strips off again.
    bytes.push_back(xorOf(bytes));
    return codec::toHexText(bytes);
}

}  // namespace

std::string withChecksum(const std::string& text) {
    // Goes through `frameBytes`, so test frames carry the same checksum as the link's own.
    return codec::toHexText(frameBytes(text));
}

FakeRadio::FakeRadio() {
    // Every byte starts at 0xFF, so reading anything never written returns erased bytes.
    memory.fill(0xFF);
    const auto band = bytesOf("47004000470040001740136017401360");
    std::copy(band.begin(), band.end(), memory.begin() + codec::kBandBlockAddress);
}

void FakeRadio::answer(const std::string& prefix, std::vector<std::string> replies) {
    for (std::string& reply : replies) {
        // Each string becomes a one-piece script, due `replyDelayMs` as it stands at this call; a
        // piece with no bytes is skipped by `deliver`, so that frame meets silence.
        queued_[prefix].push_back({{replyDelayMs, std::move(reply)}});
    }
}

void FakeRadio::answerInPieces(const std::string& prefix, std::vector<ReplyPiece> pieces) {
    queued_[prefix].push_back(std::move(pieces));
}

void FakeRadio::answerAlways(const std::string& prefix, std::string reply) {
    // A later call for the same prefix replaces the earlier reply, and queued scripts for a
    // matching frame are still used first.
    always_[prefix] = std::move(reply);
}

void FakeRadio::stall(const std::string& prefix, int ms) {
    // Stalls for one prefix queue up and are used one per matching frame.
    stalls_[prefix].push_back(ms);
}

bool FakeRadio::setOpen(bool open) {
    openCalls_.push_back(open);
    // Every call is recorded; closing always succeeds, and only an open while `portMissing` is set
    // fails.
    return !(open && portMissing);
}

void FakeRadio::write(std::span<const std::uint8_t> bytes) {
    const std::vector<std::uint8_t> frame(bytes.begin(), bytes.end());
    const std::string hex = codec::toHexText(frame);
    frames_.push_back(hex);
    // The request text is the frame without its checksum.
    const std::string text = hex.substr(0, hex.size() - 2);

    if (echo_) {
        // The echo is due at once and not marked as a reply, so it neither holds back replies nor
        // sets `lastReplyAt_`.
        schedule(clock_, frame, false);
    }
    auto pieces = scripted(text);
    if (!pieces) {
        // The normal answer builds the reply and, for a data frame, also stores the data in
        // memory.
        pieces = std::vector<ReplyPiece>{{replyDelayMs, normalAnswer(frame)}};
    } else if (std::any_of(pieces->begin(), pieces->end(),
                           [](const ReplyPiece& piece) { return piece.hex == kAckReply; })) {
        // A scripted Ack stores the write, as the normal answer does.
        normalAnswer(frame);
    }
    const int stalled = stallFor(text);
    // Checked before this frame's pieces are scheduled, so only replies to earlier frames still
    // waiting hold these back.
    const bool replyPending = std::any_of(pending_.begin(), pending_.end(),
                                          [](const Arrival& arrival) { return arrival.reply; });
    for (const ReplyPiece& piece : *pieces) {
        // The radio answers in turn: after every reply to an earlier frame.
        long long at = clock_ + piece.atMs + stalled;
        if (replyPending) {
            // Example: an earlier reply stalled to 190 and this one due at 100 moves to 191, so
            // replies keep the order of their frames.
            at = std::max(at, lastReplyAt_ + 1);
        }
        // The bytes of a late reply go to `late_` and are not scheduled, so `lastReplyAt_` is left
        // alone; the normal answer still stores a data frame.
        if (piece.hex == kLateReply) {
            const auto late = bytesOf(normalAnswer(frame));
            late_.insert(late_.end(), late.begin(), late.end());
            continue;
        }
        lastReplyAt_ = at;
        if (piece.hex == kAckNotStored) {
            // The Ack is sent without running the normal answer, so a data frame never reaches
            // memory.
            schedule(at, bytesOf(std::string(kAckReply)), true);
        } else if (piece.hex == kSpoiledChecksum) {
            std::string reply = normalAnswer(frame);
            // Flips the last hex digit: '0' becomes '1' and any other becomes '0'; the data was
            // still stored by the normal answer.
            reply.back() = reply.back() == '0' ? '1' : '0';
            schedule(at, bytesOf(reply), true);
        } else {
            schedule(at, bytesOf(piece.hex), true);
        }
    }
}

// Bytes due at the same time arrive in one receive event, unless the echo is to come on
// its own.
void FakeRadio::schedule(long long at, std::vector<std::uint8_t> bytes, bool reply) {
    // `upper_bound` finds the first arrival strictly later than `at`, so a new entry goes after
    // every entry due at the same time.
    const auto later =
        std::upper_bound(pending_.begin(), pending_.end(), at,
                         [](long long time, const Arrival& a) { return time < a.at; });
    // With `echoSeparately_` set, entries due at the same time stay apart, so an echo and a reply
    // at one time arrive in two receive events.
    if (later != pending_.begin() && std::prev(later)->at == at && !echoSeparately_) {
        auto& chunk = std::prev(later)->bytes;
        chunk.insert(chunk.end(), bytes.begin(), bytes.end());
        // A merged chunk counts as a reply if any part of it is one.
        std::prev(later)->reply |= reply;
        return;
    }
    pending_.insert(later, {at, std::move(bytes), reply});
}

int FakeRadio::stallFor(const std::string& text) {
    // Prefixes are tried in map key order, so the smallest matching prefix with stalls left is
    // used.
    for (auto& [prefix, queue] : stalls_) {
        if (text.starts_with(prefix) && !queue.empty()) {
            const int ms = queue.front();
            queue.pop_front();
            return ms;
        }
    }
    return 0;
}

std::optional<std::vector<ReplyPiece>> FakeRadio::scripted(const std::string& text) {
    // A queued script with entries left wins over a standing answer.
    for (auto& [prefix, queue] : queued_) {
        if (text.starts_with(prefix) && !queue.empty()) {
            auto reply = std::move(queue.front());
            queue.pop_front();
            return reply;
        }
    }
    for (const auto& [prefix, reply] : always_) {
        if (text.starts_with(prefix)) {
            return std::vector<ReplyPiece>{{replyDelayMs, reply}};
        }
    }
    return std::nullopt;
}

std::string FakeRadio::normalAnswer(const std::vector<std::uint8_t>& frame) {
    // The address is big-endian in bytes 2 and 3; a frame shorter than 4 bytes gets 0.
    const std::size_t address = frame.size() >= 4 ? (frame[2] << 8) | frame[3] : 0;
    switch (frame[0]) {
        case FrameType::Handshake:
            return std::string(kIdentificationReply);
        case FrameType::Ack:
            return std::string(kAckReply);
        case FrameType::ReadCmd: {
            // The length byte counts the two address bytes plus the data: a count of 16 gives 18.
            const std::size_t count = frame[4];
            std::vector<std::uint8_t> reply{
                FrameType::DataFrame, static_cast<std::uint8_t>(2 + count), frame[2], frame[3]};
            // Reads straight out of `memory`, so a read shows the writes made earlier in the run.
            reply.insert(reply.end(), memory.begin() + address, memory.begin() + address + count);
            return withChecksum(reply);
        }
        case FrameType::DataFrame: {
            // type, length, address, data, checksum
            std::copy(frame.begin() + 4, frame.end() - 1, memory.begin() + address);
            return std::string(kAckReply);
        }
        case FrameType::EndCmd:
            return std::string(kAckReply);
        default:
            // An unknown type gets an empty answer, which is scheduled as no bytes.
            return {};
    }
}

void FakeRadio::deliver(int ms, const std::function<bool()>& woken) {
    if (!afterWait_.empty()) {
        // Late bytes from earlier go first, before any time passes.
        link_->receive(std::exchange(afterWait_, {}));
    }
    const long long end = clock_ + ms;
    bool wokenEarly = false;
    // What is due after `end`, or is left once the link has woken, stays in `pending_` for a later
    // wait.
    while (!pending_.empty() && pending_.front().at <= end && !wokenEarly) {
        Arrival arrival = std::move(pending_.front());
        pending_.erase(pending_.begin());
        // `max` keeps the clock from going back for an arrival already overdue.
        clock_ = std::max(clock_, arrival.at);
        if (!arrival.bytes.empty()) {
            link_->receive(arrival.bytes);
        }
        wokenEarly = woken();
    }
    if (!wokenEarly) {
        // A wait cut short leaves the clock at the last arrival: a 70 ms wait from 0 with a reply
        // at 30 ends at 30 if the link wakes, otherwise at 70.
        clock_ = end;
    }
    // Late bytes gathered from earlier writes become available only now, after the wait.
    afterWait_.insert(afterWait_.end(), late_.begin(), late_.end());
    late_.clear();
}

std::vector<std::uint8_t> FakeRadio::takeUndelivered() {
    // Empties the buffer, so the same bytes are never handed out twice.
    return std::exchange(afterWait_, {});
}

std::vector<std::string> FakeRadio::framesStartingWith(const std::string& prefix) const {
    std::vector<std::string> matching;
    // Matches against the hex text with the checksum, in the order the frames were written.
    std::copy_if(frames_.begin(), frames_.end(), std::back_inserter(matching),
                 [&](const std::string& frame) { return frame.starts_with(prefix); });
    return matching;
}

void FakeWaiter::wait(int ms) {
    // Clears an earlier wake, so it cannot end this wait at once.
    woken_ = false;
    radio_.deliver(ms, [this] { return woken_; });
}

namespace {

// A session owns its port; this one hands every call on to the bench's radio.
class PortOnRadio : public Port {
public:
    // Holds a reference, so the bench's radio must outlive every port it hands out.
    explicit PortOnRadio(FakeRadio& radio) : radio_(radio) {}
    void attach(SerialLink& link) override { radio_.attach(link); }
    bool setOpen(bool open) override { return radio_.setOpen(open); }
    void write(std::span<const std::uint8_t> bytes) override { radio_.write(bytes); }
    std::vector<std::uint8_t> takeUndelivered() override { return radio_.takeUndelivered(); }
    std::string problem() const override { return radio_.problem(); }

private:
    FakeRadio& radio_;
};

}  // namespace

model::Message FakePorts::probe(const std::string&) {
    return missingReason;
}

std::vector<model::Message> FakePorts::adviceAfterFailure(const std::string&) {
    // The path is ignored; each call returns the same advice.
    return {failureAdvice.begin(), failureAdvice.end()};
}

std::unique_ptr<Port> FakePorts::create(const std::string& path) {
    // Each call records the path and returns a new wrapper around the one shared radio.
    created.push_back(path);
    return std::make_unique<PortOnRadio>(radio_);
}

}  // namespace hm3300::link::testing
