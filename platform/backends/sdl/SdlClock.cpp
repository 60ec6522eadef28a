/*
 * Holds the loop back after a frame in one of three ways: a sleep through quiet frames, an idle
 * wait, or a pause until the next beat. The first two go through wait_ and then start pacer_
 * afresh, while the third carries pacer_ from frame to frame. Only the quiet sleep can report
 * frames passed.
 */
#include "platform/backends/sdl/SdlClock.h"

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "platform/backends/sdl/SdlHandles.h"

namespace {
using Clock = std::chrono::steady_clock;

double WaitForEvent(double seconds) {
    const Clock::time_point start = Clock::now();
    const auto ms = static_cast<int>(std::lround(seconds * 1000));
    // Window systems that can block on their event queue do so; elsewhere (the
    // offscreen driver) SDL would poll every millisecond, so a plain sleep is cheaper.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool blocks = driver && (std::string(driver) == "x11" || std::string(driver) == "wayland");
    // A null event leaves what arrived in the queue for the next pump to read.
    if (blocks) SDL_WaitEventTimeout(nullptr, ms);
    else SDL_Delay(static_cast<uint32_t>(ms));
    // Measured, not assumed: an event can end a long wait early, and SleepQuietly counts frames
    // from this.
    return std::chrono::duration<double>(Clock::now() - start).count();
}
}  // namespace

SdlClock::SdlClock() : wait_(WaitForEvent) {}

int SdlClock::AwaitNextFrame(const FrameEnd& end) {
    if (!paced_) return 0;
    if (end.quietFrames > 0) return SleepQuietly(end.quietFrames, end.targetFps);
    if (FramePacer::MayIdle(end.drew, end.timeScale)) {
        wait_(FramePacer::kIdleWait);
        pacer_ = FramePacer();  // the beat starts again from here, not from before the wait
    } else {
        PaceFrame(end.targetFps);
    }
    return 0;
}

int SdlClock::SleepQuietly(int quietFrames, int targetFps) {
    const double longest = FramePacer::QuietWait(quietFrames, targetFps);
    if (longest <= 0) return 0;
    const double waited = wait_(longest);
    pacer_ = FramePacer();
    return FramePacer::QuietFramesPassed(waited, quietFrames, targetFps);
}

void SdlClock::PaceFrame(int targetFps) {
    const Clock::time_point start = Clock::now();
    const double seconds = std::chrono::duration<double>(start.time_since_epoch()).count();
    const double wait = pacer_.Wait(seconds, targetFps);
    if (wait <= 0) return;
    // Fixed from start, so an overlong coarse sleep shortens the final one instead of adding to
    // it.
    const Clock::time_point deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait));
    if (const uint32_t ms = FramePacer::CoarseSleepMs(wait); ms > 0) SDL_Delay(ms);
    std::this_thread::sleep_until(deadline);
}
