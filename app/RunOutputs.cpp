/*
 * Opens the recording and the preference dump before play and finishes both after it, turning a
 * failed output into the run's status.
 */
#include "app/RunOutputs.h"

#include <iostream>

#include "app/PrefText.h"

bool RunOutputs::Open(const Options& o) {
    if (!o.record.empty()) {
        if (!recording_.Open(o.record)) {
            std::cerr << "bistro: cannot write the recording " << recording_.error() << "\n";
            return false;
        }
        // The recorder keeps a reference to recording_, which therefore has to be open first and
        // outlive it.
        recorder_ = std::make_unique<Recorder>(recording_);
    }
    if (!o.dumpPrefs.empty() && !prefsDump_.Open(o.dumpPrefs)) {
        std::cerr << "bistro: cannot write the preference dump " << prefsDump_.error() << "\n";
        return false;
    }
    return true;
}

int RunOutputs::Finish(int status) {
    const bool recorded = !recorder_ || recorder_->Finish();
    // Runs even when the recording failed, so one bad output does not cost the other.
    const bool dumped = FinishDump();
    return status == 0 && !(recorded && dumped) ? kFailedOutput : status;
}

bool RunOutputs::FinishDump() {
    if (!prefsDump_.IsOpen()) return true;
    if (prefsDump_.Write(PrefsAsJson()) && prefsDump_.Close()) return true;
    std::cerr << "bistro: could not write the preference dump " << prefsDump_.error() << "\n";
    return false;
}
