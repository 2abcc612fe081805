#pragma once
// A whole conversation with the radio on one serial port, as both front ends hold it: the
// window for as long as its programming dialog is open, the command line for one run.
//
//   open()   a write or a comparison is checked first; then the port is probed and opened,
//            the link built, the start channel chosen and the image a write leaves made.
//            Nothing is sent.
//   run()    one programming run (port reset, handshake, ready wait, procedure, end
//            command); as often as the dialog's start button is pressed.
//   close()  closes the port.
//
// A read goes into a copy of the document, which replaces the document only when the whole
// read succeeded: a failed read leaves the channels and settings as they were, and adds
// only the band ranges the radio reported to the band lists, as a whole read does.
//
// A verified write is followed by a verifying read on the same port and pacing: once the
// write's end command is in, the radio is asked for every block the write sent (its
// handshake given kRestartBoundMs for a radio that restarts), and what it holds is compared
// with the image the write left. A comparison reads the same blocks without writing and
// compares them with the image a write of the document would leave. Neither changes the
// document or the band lists.

#include <functional>
#include <memory>
#include <string>

#include "codec/image_codec.h"
#include "link/programming_run.h"
#include "link/run_outcome.h"
#include "link/serial_link.h"
#include "model/codeplug.h"
#include "model/message.h"

namespace hm3300::link {

class LinkTrace;

// The serial devices of this machine, as the session needs them.
class PortProvider {
public:
    virtual ~PortProvider() = default;
    // Why `path` cannot be opened for reading and writing at this moment, and what to do
    // about it; empty when it can.
    virtual model::Message probe(const std::string& path) = 0;
    // A closed port on `path`.
    virtual std::unique_ptr<Port> create(const std::string& path) = 0;
    // After a run on `path` failed: what besides the radio may have caused it (the device
    // vanished, another program spoke into the conversation), each with what to do.
    virtual std::vector<model::Message> adviceAfterFailure(const std::string& /*path*/) {
        return {};
    }
};

struct SessionOptions {
    std::string portPath;  // the serial device, e.g. /dev/ttyUSB0
    bool singleHead = false;
    Pacing pacing = Pacing::Fixed;
    // A write is read back and compared. The window and the command line verify unless
    // the user turns it off.
    bool verify = false;
};

class RadioSession {
public:
    RadioSession(PortProvider& ports, Waiter& waiter, model::Codeplug& document);
    ~RadioSession();

    // Prepares runs in `mode`. A write (or a comparison) whose document fails the write
    // check, or a port that cannot be opened, ends here with that outcome and nothing is
    // opened. In single-head mode a write first turns every channel's VOX off: the radio
    // cannot use it; a comparison does the same to a copy.
    RunOutcome open(RunMode mode, const SessionOptions& options);
    bool isOpen() const { return link_ != nullptr; }
    RunMode mode() const { return mode_; }
    // Whether the following writes are verified.
    void setVerify(bool verify) { options_.verify = verify; }

    // One programming run; requires isOpen(). A verified write shows its verifying read on
    // the gauge as a stretch of its own after the write's (showsVerifyingRead): the maximum
    // is then twice the write's.
    RunOutcome run(const ProgressCallback& progress = {});

    void close();

    // Every frame of the following runs is written to `trace` (nullptr: none).
    void setTrace(LinkTrace* trace);
    // Asked before every frame: once it answers true, the run stops after the exchange in
    // progress, sends the end command and ends Interrupted.
    void setStopRequest(std::function<bool()> stopRequested);
    // The writes that follow send a copy of the document that `adjust` changed, checked as
    // the document is, and leave the document as it is: programming a row of radios gives
    // each its own ID this way. An empty function writes the document itself.
    void setWriteAdjustment(std::function<void(model::Codeplug&)> adjust);

private:
    RunOutcome writeAndVerify(const ProgressCallback& progress);
    // Reads back the blocks of written_ and compares them: the verifying read, or a
    // comparison.
    RunOutcome readBackAndCompare(Opening opening, const ProgressCallback& progress);
    // written_ := the image a write of sent_ leaves.
    const codec::ImageWrite& encodeSent();
    void note(const std::string& text);

    PortProvider& ports_;
    Waiter& waiter_;
    model::Codeplug& document_;
    LinkTrace* trace_ = nullptr;
    std::function<bool()> stopRequested_;
    std::function<void(model::Codeplug&)> writeAdjustment_;

    RunMode mode_ = RunMode::Read;
    SessionOptions options_;
    std::string startChannel_;
    // What a write sends: a copy of the document, changed by the write adjustment or, for a
    // comparison, as a write would send it; and the image it leaves with the blocks it sends.
    model::Codeplug sent_;
    codec::ImageWrite written_;
    std::unique_ptr<Port> port_;
    std::unique_ptr<SerialLink> link_;
};

}  // namespace hm3300::link
