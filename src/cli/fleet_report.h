#pragma once
// The end of writing a row of radios: a table of every radio (port, own ID, result, time),
// and the exit status of the most serious result among them.

#include <ostream>
#include <string>
#include <vector>

#include "cli/radio_run.h"

namespace hm3300::cli {

struct RadioResult {
    std::string port;
    std::string ownId;  // empty when no own IDs were asked for
    RadioRun run;
};

// One row a radio: "written", "written and verified", or why not ("failed: handshake failed:
// ...", "differs: the radio does not hold what was written ...").
void printRadioTable(const std::vector<RadioResult>& radios, std::ostream& out);

// 0 when every radio was written. Otherwise the most serious status of any radio, from a
// stop by a signal (130, 129) and a link that failed (1, the radio may hold a mix of old and
// new data) and a radio that does not hold what was written (7) down to a codeplug this
// radio cannot take (4), a port that cannot be opened (5) and a trace that cannot be written
// (3), which left their radios as they were.
int mostSeriousStatus(const std::vector<RadioResult>& radios);

}  // namespace hm3300::cli
