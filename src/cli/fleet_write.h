#pragma once
// Writing one codeplug into a row of radios, each with its own ID when --own-id gives the
// first: side by side, every radio on a cable of its own (write --port P1 --port P2 ...), or
// one after another on one cable (write --repeat). Each radio's run is the same
// single-threaded session as the write of one radio; side by side, each runs on a thread of
// its own. One radio's failure does not stop the others; Ctrl-C, SIGTERM or SIGHUP stops
// every run after its exchange in progress, each with its end command. A table of the radios
// ends the output, and every radio's run is kept in the programming log.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "cli/radio_run.h"
#include "fleet/own_id_sequence.h"
#include "fleet/radio_identity.h"
#include "model/codeplug.h"

namespace hm3300::cli {

struct FleetWrite {
    RadioOptions options;  // what every radio's run takes but its port
    std::vector<std::string> ports;
    std::optional<fleet::OwnIdSequence> ownIds;
    bool pttIdFollowsOwnId = false;
    std::string fileName;  // the codeplug file, for the messages and the log

    // The identity of the radio `offset` places after the first; empty when no own IDs were
    // asked for, or when they have run out of digits.
    std::optional<fleet::RadioIdentity> identity(std::uint64_t offset) const;
};

// Every port at once; the k-th port's radio gets the own ID first + k.
int writeSideBySide(const FleetWrite& write, const model::Codeplug& codeplug);

// One radio after another on the one port: after each, the next once Enter comes on
// `input`; "q", the end of the input or a stop signal ends the row. The own ID advances
// after every radio written; a radio that failed may be connected again for the same one.
int writeOneAfterAnother(const FleetWrite& write, const model::Codeplug& codeplug,
                         std::istream& input);

}  // namespace hm3300::cli
