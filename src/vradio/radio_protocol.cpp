/*
 * Plays the radio's side of the programming protocol. receive feeds incoming bytes to a frame
 * reader and answers each frame it completes. answer checks the checksum, opens a session on a
 * valid handshake and closes it on the end command, and passes reads and writes on to answerRead
 * and answerWrite. Configured faults are applied at these steps by using up their counters. Each
 * frame yields an Outcome holding the reply, an optional delay and a note; an empty reply means no
 * answer.
 */
#include "vradio/radio_protocol.h"

#include "codec/hex_text.h"
#include "codec/memory_map.h"
#include "link/frame.h"
#include "link/requests.h"

namespace hm3300::vradio {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Text that is not valid hex gives an empty byte vector, which this file treats as no reply.
Bytes bytesOf(std::string_view hex) {
    return codec::hexTextToBytes(hex).value_or(Bytes{});
}

const Bytes kIdentification = bytesOf(link::kIdentificationReply);
const Bytes kOtherIdentification = link::frameBytes("06064472756D6579");  // "Drumey"
const Bytes kAck = bytesOf(link::kAckReply);
const Bytes kBusy = bytesOf(link::kBusyReply);
// Neither a data frame, nor Ack, nor Busy: what a disturbed line delivers.
const Bytes kGarbage = {0xA5, 0x5A, 0xA5};

// The largest read whose reply length byte (count + 2) still fits.
constexpr std::size_t kMaxReadCount = 253;

// Reads the address big-endian from bytes 2 and 3, so 0x0C, 0x80 gives 0x0C80; the frame must have
// at least four bytes.
std::uint16_t addressOf(const Bytes& frame) {
    return static_cast<std::uint16_t>(frame[2] << 8 | frame[3]);
}

// A read is answered with the frame the program writes with: type, length, address, data.
Bytes dataFrame(std::uint16_t address, std::span<const std::uint8_t> data) {
    return link::frameBytes(link::writeRequest(address, data));
}

// An erased band block makes the program refuse to write: the radio reports no bands.
void eraseBandBlock(std::uint16_t address, std::span<std::uint8_t> data) {
    // Only bytes that overlap the band block are erased. A read starting 8 bytes before the block
    // with a count of 16 gets its last 8 bytes set to 0xFF.
    const std::size_t blockStart = codec::kBandBlockAddress;
    const std::size_t blockEnd = blockStart + codec::kBlockSize;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (address + i >= blockStart && address + i < blockEnd) {
            data[i] = 0xFF;
        }
    }
}

}  // namespace

std::string describe(const Outcome& outcome) {
    // Gives lines such as "<request hex> -> no answer: silent".
    const auto reply =
        outcome.reply.empty() ? std::string("no answer") : codec::toHexText(outcome.reply);
    return codec::toHexText(outcome.request) + " -> " + reply + ": " + outcome.note;
}

RadioProtocol::RadioProtocol(RadioMemory& memory, Faults faults)
    : memory_(memory), faults_(std::move(faults)) {}

std::vector<Outcome> RadioProtocol::receive(std::span<const std::uint8_t> bytes) {
    std::vector<Outcome> outcomes;
    for (auto& item : reader_.push(bytes)) {
        // Bytes the reader could not frame get an outcome with no reply. Outcomes keep the order
        // in which the bytes came.
        if (item.kind == ReadItem::Kind::Discarded) {
            outcomes.push_back({std::move(item.bytes), {}, "no frame, dropped"});
        } else {
            outcomes.push_back(answer(std::move(item.bytes)));
        }
    }
    return outcomes;
}

Outcome RadioProtocol::dropPartialFrame() {
    // Whatever part of a frame the reader still holds is given up and reported with no reply.
    return {reader_.dropPartialFrame(), {}, "frame incomplete, dropped"};
}

Outcome RadioProtocol::answer(std::vector<std::uint8_t> frame) {
    Outcome outcome{std::move(frame)};
    const auto& request = outcome.request;
    // Checked before everything else, so a silent radio does not even open a session.
    if (faults_.silent) {
        outcome.note = "silent";
        return outcome;
    }
    if (!link::checksumOk(request)) {
        outcome.note = "bad checksum";
        return outcome;
    }
    const auto type = request[0];
    // A handshake is accepted whether or not a session is open. A second one simply keeps the
    // session going.
    if (type == link::FrameType::Handshake) {
        if (request != link::frameBytes(link::kHandshakeRequest)) {
            outcome.note = "handshake with an unknown greeting";
            return outcome;
        }
        inSession_ = true;
        // A wrong identification still opens the session, so later frames are answered as usual.
        outcome.reply = faults_.wrongId ? kOtherIdentification : kIdentification;
        outcome.note = faults_.wrongId ? "handshake, other identification" : "handshake";
        return outcome;
    }
    // Any frame other than a handshake gets no reply before a session is opened, or after the end
    // command.
    if (!inSession_) {
        outcome.note = "no handshake yet";
        return outcome;
    }
    // A type not listed here gets no reply and an empty note.
    switch (type) {
        case link::FrameType::Ack:
            if (takeOne(faults_.busyReady)) {
                outcome.reply = kBusy;
                outcome.note = "ready, busy";
            } else {
                outcome.reply = kAck;
                outcome.note = "ready";
            }
            break;
        case link::FrameType::ReadCmd:
            answerRead(outcome);
            break;
        case link::FrameType::DataFrame:
            answerWrite(outcome);
            break;
        case link::FrameType::EndCmd:
            if (request != link::frameBytes(link::kEndRequest)) {
                outcome.note = "end command with an unknown argument";
                break;
            }
            // Closing the session means that any further frame needs a new handshake. sessionEnded
            // tells the caller that an end command was taken.
            inSession_ = false;
            outcome.reply = kAck;
            outcome.note = "end";
            outcome.sessionEnded = true;
            break;
    }
    return outcome;
}

void RadioProtocol::answerRead(Outcome& outcome) {
    const auto address = addressOf(outcome.request);
    // The count comes from byte 4. Above kMaxReadCount, count + 2 would no longer fit in the
    // reply's length byte.
    const std::size_t count = outcome.request[4];
    outcome.note = "read " + codec::hexWord(address) + " count " + std::to_string(count);
    if (count > kMaxReadCount || !RadioMemory::holds(address, count)) {
        outcome.note += ", outside the memory";
        return;
    }
    if (takeOne(faults_.garbage, address)) {
        outcome.reply = kGarbage;
        outcome.note += ", garbage";
        return;
    }
    // Another block than the one asked for, in a sound frame: the next one in memory, or
    // this one a byte short.
    auto replyAddress = address;
    auto replyCount = count;
    // The counter is used up only when the following block also lies inside the memory, because &&
    // stops early. A read of 0x0C80 with a count of 16 is then answered with the block at 0x0C90.
    // The wrong-length fault is tried only when this one did not apply, and never for a count of
    // zero.
    if (RadioMemory::holds(address + count, count) && takeOne(faults_.wrongAddress, address)) {
        replyAddress = static_cast<std::uint16_t>(address + count);
        outcome.note += ", answered for " + codec::hexWord(replyAddress);
    } else if (count > 0 && takeOne(faults_.wrongLength, address)) {
        --replyCount;
        outcome.note += ", one byte short";
    }
    const auto stored = memory_.read(replyAddress, replyCount);
    Bytes data(stored.begin(), stored.end());
    // Applied to the address actually answered, so a read redirected onto the band block is erased
    // too.
    if (faults_.erasedBand) {
        eraseBandBlock(replyAddress, data);
    }
    outcome.reply = dataFrame(replyAddress, data);
    // Counted against the requested address, even when the reply is for another block. Inverting
    // the last byte of the frame changes it in every bit.
    if (takeOne(faults_.badChecksum, address)) {
        outcome.reply.back() ^= 0xFF;
        outcome.note += ", wrong checksum";
    }
    delayIfLate(outcome, address);
}

void RadioProtocol::delayIfLate(Outcome& outcome, std::uint16_t address) {
    // A late fault takes precedence: a stall queued for the same address stays queued for a later
    // frame.
    if (takeOne(faults_.late, address)) {
        outcome.delay = kLateReplyDelay;
        outcome.note += ", late";
    } else if (const auto stall = takeStall(faults_.stall, address); stall.count() > 0) {
        outcome.delay = stall;
        outcome.note += ", stalled " + std::to_string(stall.count()) + " ms";
    }
}

void RadioProtocol::answerWrite(Outcome& outcome) {
    const auto address = addressOf(outcome.request);
    // The data lies between the four header bytes and the final byte: a 21-byte frame carries 16
    // data bytes. The frame must have at least 5 bytes.
    const auto data = std::span(outcome.request).subspan(4, outcome.request.size() - 5);
    outcome.note = "write " + codec::hexWord(address) + " count " + std::to_string(data.size());
    if (!RadioMemory::holds(address, data.size())) {
        outcome.note += ", outside the memory";
        return;
    }
    // Busy counts writes to any address and is checked before the per-address faults, so a busy
    // answer uses up none of them.
    if (takeOne(faults_.busyWrites)) {
        outcome.reply = kBusy;
        outcome.note += ", busy";
        return;
    }
    if (takeOne(faults_.refuseWrite, address)) {
        outcome.reply = kGarbage;
        outcome.note += ", refused";
        return;
    }
    outcome.reply = kAck;
    // The delay is set before the lost-write check, so a lost write can still be answered late.
    delayIfLate(outcome, address);
    if (takeOne(faults_.loseWrite, address)) {
        outcome.note += ", not stored";
        return;
    }
    Bytes stored(data.begin(), data.end());
    // Each flip entry whose address falls inside the written range uses up one of its count. With
    // a write of 16 bytes at 0x0C80, an entry for 0x0C85 flips stored[5]. Several entries can
    // change different bytes of the same write.
    for (auto& [flipped, count] : faults_.flipWrite) {
        if (flipped >= address && std::size_t(flipped - address) < stored.size() &&
            takeOne(count)) {
            stored[flipped - address] ^= 0x01;
            outcome.note += ", bit 0 of " + codec::hexWord(flipped) + " flipped";
        }
    }
    // Storing goes through RadioMemory::write, which marks the memory modified for the next save.
    memory_.write(address, stored);
}

}  // namespace hm3300::vradio
