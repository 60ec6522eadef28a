#pragma once
// The files a run writes because its command line asks for them: the recording
// (--record) and the preference dump (--dump-prefs). Both are opened before the
// first scene, so a path that cannot take one is refused before anything is
// played, and closed with every error checked, so a failed one is never taken
// for a written one.
#include <memory>

#include "app/Options.h"
#include "app/Recorder.h"
#include "platform/core/OutputFile.h"

class RunOutputs {
public:
    // The status of a run whose output failed, as of one that could not start.
    static constexpr int kFailedOutput = 2;

    // Opens what `options` asks for; false, said on standard error, when one can't be.
    bool Open(const Options& options);
    // The recorder, or null without --record.
    Recorder* recorder() { return recorder_.get(); }
    // Writes the preference dump and closes both: `status`, or kFailedOutput
    // when it was 0 and an output failed (said on standard error).
    int Finish(int status);

private:
    bool FinishDump();

    OutputFile recording_;
    std::unique_ptr<Recorder> recorder_;
    OutputFile prefsDump_;
};
