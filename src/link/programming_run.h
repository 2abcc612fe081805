#pragma once
// One programming run: port reset, handshake, ready wait, a procedure (the read, the write,
// or reading back what a write sends), and the end command, which is sent whatever happened
// before. The radio session runs it once per press of the dialog's start button, and once
// more after a write it verifies; the caller shows the outcome.

#include <functional>
#include <string>

#include "link/run_context.h"
#include "link/run_outcome.h"
#include "link/serial_link.h"
#include "model/codeplug.h"

namespace hm3300::link {

// Compare reads back what a write of the document would send, and writes nothing.
enum class RunMode { Read = 1, Write = 2, Compare = 3 };

// The gauge's maximum: 138 for a read, 148 for a write and for a comparison, twice 148 for
// a write read back to verify it.
int gaugeMaximum(RunMode mode, bool verify = false);
// Whether a gauge at `value` of `maximum` shows the verifying read of a write: the stretch
// after the write's own, from the write's end on.
bool showsVerifyingRead(int value, int maximum);

inline constexpr int kHandshakeAttempts = 6;
inline constexpr int kPortResetWaitMs = 150;
// A radio may restart once a write's end command is in: the verifying read that follows
// sends its handshake again for this long before it fails like any handshake.
inline constexpr int kRestartBoundMs = 5000;

// How a run starts the conversation.
enum class Opening {
    AfterPortReset,  // the port is reset, then up to kHandshakeAttempts handshakes
    AfterRestart,    // right after a run: handshakes for kRestartBoundMs, no port reset
};

using Procedure = std::function<void(RunContext& run)>;

// The channel a written radio starts on: the first whose RxFreq lies in the active band's
// receive range, as two hexadecimal digits, or "FF". With "FF", VFO/MR and
// MR freq./MR CH are set to index 1, so the radio starts in frequency mode.
std::string chooseStartChannel(model::Codeplug& document);

// Runs `procedure` over `link`, whose port is open, once the radio is ready. `progress` gets
// the gauge value and `gaugeMaximum`: 0 at the start, every finished block, and the maximum
// when the procedure completes.
RunOutcome runProgramming(SerialLink& link, model::Codeplug& document, Opening opening,
                          int gaugeMaximum, const Procedure& procedure,
                          const ProgressCallback& progress);

}  // namespace hm3300::link
