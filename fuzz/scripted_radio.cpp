/*
 * Answers each frame the link sends with the next scripted reply, on a virtual clock. The port a
 * session creates hands every write to received(), which records an Exchange, takes a new chunk
 * from the input once the current one has answered its frames, and lets schedule() lay the reply
 * out as timed pieces. wait() then hands the pieces that fall due to the attached link, moving
 * now_ on, and keeps the rest in undelivered_. Those bytes reach the link at the start of the next
 * wait, or through takeUndelivered(), which files them under the current exchange. link_ is set by
 * attach and is used whenever wait has bytes to hand over.
 */
#include "scripted_radio.h"

#include <algorithm>
#include <utility>

#include "finding.h"

namespace hm3300::fuzz {

// The session owns its port; this one hands every call on to the scripted radio.
class ScriptedPort : public link::Port {
public:
    explicit ScriptedPort(ScriptedRadio& radio) : radio_(radio) {}

    // Opening never fails and the port has no problem to report; only the scripted replies go
    // wrong.
    bool setOpen(bool) override { return true; }
    void write(std::span<const std::uint8_t> bytes) override { radio_.received(bytes); }
    // Kept so that wait() can hand bytes to the link.
    void attach(link::SerialLink& link) override { radio_.link_ = &link; }
    std::string problem() const override { return {}; }
    std::vector<std::uint8_t> takeUndelivered() override { return radio_.takeUndelivered(); }

private:
    ScriptedRadio& radio_;
};

namespace {

// Every name opens a port onto the same radio, and probing reports an empty message.
class ScriptedPorts : public link::PortProvider {
public:
    explicit ScriptedPorts(ScriptedRadio& radio) : radio_(radio) {}

    model::Message probe(const std::string&) override { return {}; }
    std::unique_ptr<link::Port> create(const std::string&) override {
        return std::make_unique<ScriptedPort>(radio_);
    }

private:
    ScriptedRadio& radio_;
};

// The values of control bits 4-5, in the order nextChunk reads them.
enum Delivery { kWhole = 0, kInTwo = 1, kByteByByte = 2, kLate = 3 };

}  // namespace

// chunk_ starts with no answers left, so the first frame takes the first chunk.
ScriptedRadio::ScriptedRadio(std::span<const std::uint8_t> chunks, bool singleHead, int frameLimit)
    : input_(chunks),
      singleHead_(singleHead),
      frameLimit_(frameLimit),
      ports_(std::make_unique<ScriptedPorts>(*this)) {}

// Control 0x25 with length 3 and bytes AA BB CC gives 6 answers, delivery 2 (byte by byte) and no
// separate echo. A length beyond the input takes only what is left, and a lone control byte gives
// an empty reply.
void ScriptedRadio::nextChunk() {
    chunk_ = Chunk{};
    if (input_.empty()) {
        // received() spends this answer at once, so every later frame comes back here and again
        // gets an empty, silent reply.
        chunk_.answersLeft = 1;  // silence from here on
        return;
    }
    const std::uint8_t control = input_[0];
    const std::size_t length = input_.size() > 1 ? input_[1] : 0;
    input_ = input_.subspan(std::min<std::size_t>(2, input_.size()));
    const std::size_t taken = std::min(length, input_.size());
    chunk_.answersLeft = (control & 0x0F) + 1;
    chunk_.delivery = (control >> 4) & 3;
    chunk_.separateEcho = (control & 0x40) != 0;
    chunk_.reply.assign(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(taken));
    input_ = input_.subspan(taken);
}

// The frame is recorded before it is answered, and going past the limit reports but does not stop
// the run.
void ScriptedRadio::received(std::span<const std::uint8_t> frame) {
    exchanges_.push_back({{frame.begin(), frame.end()}, {}});
    if (static_cast<int>(exchanges_.size()) > frameLimit_) {
        reportFinding("the run sent more than " + std::to_string(frameLimit_) + " frames");
    }
    // The chunk is replaced only once it is used up, so a chunk with n answers gives the same
    // reply to n frames in a row.
    if (chunk_.answersLeft == 0) {
        nextChunk();
    }
    --chunk_.answersLeft;
    schedule(frame);
}

void ScriptedRadio::schedule(std::span<const std::uint8_t> frame) {
    // Only this frame's reply is due during its wait.
    pending_.clear();
    const std::vector<std::uint8_t>& reply = chunk_.reply;
    switch (chunk_.delivery) {
        case kWhole:
            pending_.push_back({1, reply});
            break;
        case kInTwo: {
            // Five bytes arrive as two at 1 ms and three at 2 ms. A one-byte reply has an empty
            // first half, which the erase below removes.
            const auto middle = reply.begin() + static_cast<std::ptrdiff_t>(reply.size() / 2);
            pending_.push_back({1, {reply.begin(), middle}});
            pending_.push_back({2, {middle, reply.end()}});
            break;
        }
        case kByteByByte:
            // Byte i comes at i+1 ms, so a 300-byte reply needs 300 ms to arrive.
            for (std::size_t i = 0; i < reply.size(); ++i) {
                pending_.push_back({static_cast<int>(i) + 1, {reply[i]}});
            }
            break;
        case kLate:
            // Nothing is due during the wait; wait() adds these bytes to undelivered_ when it
            // ends.
            late_ = reply;
            break;
    }
    // Empty pieces are removed, so an empty reply schedules nothing and the echo below stands
    // alone.
    std::erase_if(pending_, [](const Piece& piece) { return piece.bytes.empty(); });
    // Only the single-head cable echoes.
    if (!singleHead_) {
        return;
    }
    // The cable hands back every byte sent at once, alone or with the first reply bytes.
    if (chunk_.separateEcho || pending_.empty()) {
        // The echo comes at 0 ms and is flagged, so wait() leaves it out of the exchange's reply.
        pending_.insert(pending_.begin(), {0, {frame.begin(), frame.end()}, true});
    } else {
        // Placed in front of the first piece, the echo is the first frame.size() bytes that wait()
        // skips.
        pending_.front().bytes.insert(pending_.front().bytes.begin(), frame.begin(), frame.end());
        pending_.front().echo = true;
    }
}

// Without any exchange yet, the bytes are only returned and cleared.
std::vector<std::uint8_t> ScriptedRadio::takeUndelivered() {
    if (!exchanges_.empty()) {
        std::vector<std::uint8_t>& late = exchanges_.back().late;
        late.insert(late.end(), undelivered_.begin(), undelivered_.end());
    }
    return std::exchange(undelivered_, {});
}

// Hands the link, in order, the pieces due within `ms`. It stops after the piece during which the
// link calls wake(); the clock then stands at that piece's time and not at the end of the wait.
void ScriptedRadio::wait(int ms) {
    woken_ = false;
    const std::int64_t start = now_;
    // Bytes that reached the port after the last wait come with the first event of this one.
    if (!undelivered_.empty()) {
        link_->receive(std::exchange(undelivered_, {}));
    }
    std::int64_t lasted = ms;
    std::size_t next = 0;
    // With ms 3 and five bytes sent one per ms, bytes 1-3 are handed over and bytes 4-5 go to
    // undelivered_, unless the link wakes first.
    for (; next < pending_.size() && pending_[next].atMs <= ms; ++next) {
        const Piece& piece = pending_[next];
        now_ = start + piece.atMs;
        link_->receive(piece.bytes);
        std::vector<std::uint8_t>& reply = exchanges_.back().reply;
        const std::size_t echoed = piece.echo ? exchanges_.back().frame.size() : 0;
        reply.insert(reply.end(), piece.bytes.begin() + static_cast<std::ptrdiff_t>(echoed),
                     piece.bytes.end());
        // A break skips the loop's own increment, so the piece just handed over must not be kept
        // as undelivered.
        if (woken_) {
            lasted = piece.atMs;
            ++next;
            break;
        }
    }
    for (; next < pending_.size(); ++next) {
        undelivered_.insert(undelivered_.end(), pending_[next].bytes.begin(),
                            pending_[next].bytes.end());
    }
    pending_.clear();
    // Late bytes come after the leftover pieces, and both stay for the next wait or for
    // takeUndelivered().
    undelivered_.insert(undelivered_.end(), late_.begin(), late_.end());
    late_.clear();
    now_ = start + lasted;
}

}  // namespace hm3300::fuzz
