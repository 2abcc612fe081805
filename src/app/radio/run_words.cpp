/*
 * Maps a run's mode, and for a failure gauge its outcome, to the text ids the programming dialog
 * shows; each function is a plain switch and keeps no state.
 */
#include "app/radio/run_words.h"

#include "model/text_ids.h"

namespace hm3300::app {

namespace TextId = model::TextId;

int progressName(link::RunMode mode) {
    switch (mode) {
        case link::RunMode::Read:
            return TextId::ReadProgress;
        case link::RunMode::Write:
            return TextId::WriteProgress;
        case link::RunMode::Compare:
            break;
    }
    // Compare breaks out of the switch to this return, so any value that is neither Read nor Write
    // also gets the comparison's text.
    return TextId::CompareProgress;
}

int failureGaugeText(link::RunMode mode, const link::RunOutcome& outcome) {
    // An unverified run takes precedence over the mode, so its gauge reads as not held as written
    // rather than as a failed write.
    if (outcome.failure == link::RunFailure::NotVerified) {
        return TextId::NotVerifiedGauge;
    }
    switch (mode) {
        case link::RunMode::Read:
            return TextId::ReadFailedGauge;
        case link::RunMode::Write:
            return TextId::WriteFailedGauge;
        case link::RunMode::Compare:
            break;
    }
    return TextId::CompareFailedGauge;
}

int outcomeText(link::RunMode mode, bool succeeded) {
    switch (mode) {
        case link::RunMode::Read:
            return succeeded ? TextId::ReadFinished : TextId::ReadFailed;
        case link::RunMode::Write:
            return succeeded ? TextId::WriteFinished : TextId::WriteFailed;
        case link::RunMode::Compare:
            break;
    }
    return succeeded ? TextId::CompareFinished : TextId::CompareFailed;
}

}  // namespace hm3300::app
