#pragma once
// One request and the judgement of its reply, as every phase of a run uses it. The radio's
// Busy replies, and data replies with a wrong checksum or for another block, are answered by
// asking again, at most a bounded number of times, so that a run always ends.
//
// A reply carries no sign of the frame it answers (an Ack is 06 00 06 whatever was
// written), so replies are kept in step with frames: a reply that is not the one expected
// is listened to until the line is quiet (SerialLink::settle) before it is judged. A late
// reply is then still judged with its own frame, and the next frame goes out on a quiet
// line. A write that had to be sent again may still have been acknowledged for its earlier
// copy, whose twin Ack may come later still: such a block is read back (confirmWritten).

#include <cstdint>
#include <string>
#include <string_view>

#include "codec/hex_text.h"
#include "codec/memory_image.h"
#include "link/serial_link.h"
#include "model/message.h"

namespace hm3300::link {

using codec::HexText;

// A request answered Busy this many times in a row counts as refused.
inline constexpr int kMaxBusyReplies = 20;
// A read answered this many times in a row with a wrong checksum, or with a data frame
// that is not the block asked for, counts as refused.
inline constexpr int kMaxBadReplies = 5;

// Waits after each frame.
inline constexpr int kHandshakeWaitMs = 70;
inline constexpr int kBlockWaitMs = 80;

enum class Verdict {
    Accepted,
    Refused,         // nothing, or not the reply the request expects
    KeptBusy,        // kMaxBusyReplies Busy replies
    KeptBadReplies,  // kMaxBadReplies replies with a wrong checksum or for another block
    Unconfirmed,     // a write whose Ack may have been another frame's, not shown stored
};

struct Reply {
    Verdict verdict = Verdict::Refused;
    codec::Bytes data;  // a read's data bytes, when accepted

    bool accepted() const { return verdict == Verdict::Accepted; }
};

// Asks for `byteCount` bytes from `address` until the radio stops answering Busy and sends
// one data frame whose checksum holds and whose length byte, address and size are those of
// the request; that frame's data is the reply. Anything but a data frame is refused.
Reply readBlock(SerialLink& link, std::uint16_t address, int byteCount);

// Writes `data` to `address`, asking again while the radio answers Busy; accepted on Ack.
// When the block was `sentBefore` and refused, or when several Acks come, some of them
// answer earlier copies: the block is accepted only once confirmWritten shows it stored.
Reply writeBlock(SerialLink& link, std::uint16_t address, std::span<const std::uint8_t> data,
                 bool sentBefore = false);

// The ready request, repeated while the radio answers Busy; accepted on Ack.
Reply waitUntilReady(SerialLink& link);

// Reading `data` back from `address`, up to this many times while the reply is refused.
inline constexpr int kConfirmReads = 3;

// After a write of `data` to `address` was acknowledged only when sent again: lets the line
// settle, then reads the block back. A read reply names its block, so it cannot be taken for
// another's, and the radio answers in turn, so once it has come no reply to an earlier frame
// is still on its way. Accepted when the block holds `data`, Unconfirmed otherwise.
Reply confirmWritten(SerialLink& link, std::uint16_t address, std::span<const std::uint8_t> data);

// What a refused reply was, in words ("no reply", "the radio answered Busy 20 times").
model::Message describeRefusal(Verdict verdict, std::string_view received);

}  // namespace hm3300::link
