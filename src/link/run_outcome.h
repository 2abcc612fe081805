#pragma once
// How a programming run ended, for the dialog's warning or the command line's report.

#include <optional>
#include <string>
#include <vector>

#include "codec/memory_image.h"
#include "codec/write_check.h"
#include "compare/difference.h"
#include "model/message.h"

namespace hm3300::link {

enum class RunFailure {
    None,
    NotWritable,      // the write check refused the codeplug; the port was not touched
    PortUnavailable,  // the serial port could not be opened
    LinkFailed,       // the radio did not answer as expected
    Interrupted,      // the user stopped the run; the end command was still sent
    NotForThisRadio,  // channels lie outside the radio's bands; nothing was written
    NotVerified,      // the write went through, but the radio does not hold what was written
};

struct RunOutcome {
    RunFailure failure = RunFailure::None;
    // What failed: "write check", "port", "handshake", "ready", "band block",
    // "channel 12 slot", "alias of channel 12", "option block", "DTMF block", "call block 2",
    // "cleared block 3", "password block", "ID block", "code block". Empty on success.
    model::Message step;
    // The reply that was refused, as HexText; empty when nothing came.
    std::string received;
    // For a person: "channel 12 slot failed: no reply (received nothing)". A refused write
    // lists its problems instead.
    model::Message description;
    // Why a write was not even started: every value the radio cannot take.
    std::vector<codec::WriteProblem> problems;
    // The gauge count the run reached.
    int progressCount = 0;
    // A write that failed or stopped after its first channel frame: the radio holds some
    // blocks of the codeplug and the rest of what it held before.
    bool radioHoldsMix = false;
    // What the user should know of a run, whether or not it ended well.
    std::vector<model::Message> warnings;
    // A write read back: the radio holds what was written.
    bool verified = false;
    // The write went through, but the verifying read failed or was stopped: the failure is
    // that read's, and what the radio holds is not known.
    bool writtenNotVerified = false;
    // Where the radio does not hold what was written (NotVerified), or what a write of the
    // codeplug would change (a comparison): the left side is the codeplug's.
    std::vector<compare::Difference> differences;
    // The radio's memory as a whole read received it, or as the write meant to leave it
    // (also when the write failed); empty when the run got no whole image.
    std::optional<codec::MemoryImage> image;

    bool ok() const { return failure == RunFailure::None; }
};

}  // namespace hm3300::link
