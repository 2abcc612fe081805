#pragma once
// The programming dialog's words for a run of each mode: what a screen reader calls the
// gauge, what the gauge says after a failure, and how the run ended.

#include "link/programming_run.h"
#include "link/run_outcome.h"

namespace hm3300::app {

// Text ids: "progress of the read", "... of the write", "... of the comparison".
int progressName(link::RunMode mode);
// "Read failed", "Write failed", "Compare failed"; "Not as written" for a write the radio
// does not hold.
int failureGaugeText(link::RunMode mode, const link::RunOutcome& outcome);
// "The read is finished.", "The write failed.", ...
int outcomeText(link::RunMode mode, bool succeeded);

}  // namespace hm3300::app
