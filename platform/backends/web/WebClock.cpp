/*
 * Times each frame from BeginFrame to AwaitNextFrame, in that order, since the second subtracts
 * the start the first stored.
 */
#include "platform/backends/web/WebClock.h"

#include <emscripten.h>

#include "platform/backends/web/PageStep.h"
#include "platform/backends/web/WebImports.h"

float WebClock::BeginFrame() {
    startMs_ = emscripten_get_now();
    const double seconds = PageStep::Seconds(lastMs_, startMs_);
    // Replaced only after Seconds has used the previous start.
    lastMs_ = startMs_;
    return static_cast<float>(seconds);
}

int WebClock::AwaitNextFrame(const FrameEnd& end) {
    bistro_web_frame_done(emscripten_get_now() - startMs_, end.drew ? 1 : 0, end.passed ? 1 : 0);
    return 0;
}
