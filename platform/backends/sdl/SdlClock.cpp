#include "platform/backends/sdl/SdlClock.h"

#include <chrono>
#include <string>
#include <thread>

#include "platform/backends/sdl/SdlHandles.h"

void SdlClock::AwaitNextFrame(const FrameEnd& end) {
    if (!paced_) return;
    if (FramePacer::MayIdle(end.drew, end.timeScale)) WaitForInput(FramePacer::kIdleWait);
    else PaceFrame(end.targetFps);
}

void SdlClock::WaitForInput(double seconds) {
    const auto ms = static_cast<int>(seconds * 1000);
    // Window systems that can block on their event queue do so; elsewhere (the
    // offscreen driver) SDL would poll every millisecond, so a plain sleep is cheaper.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool blocks = driver && (std::string(driver) == "x11" || std::string(driver) == "wayland");
    if (blocks) SDL_WaitEventTimeout(nullptr, ms);
    else SDL_Delay(static_cast<uint32_t>(ms));
    // The beat starts again from here, not from before the wait.
    pacer_ = FramePacer();
}

void SdlClock::PaceFrame(int targetFps) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const double seconds = std::chrono::duration<double>(start.time_since_epoch()).count();
    const double wait = pacer_.Wait(seconds, targetFps);
    if (wait <= 0) return;
    const Clock::time_point deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait));
    if (const uint32_t ms = FramePacer::CoarseSleepMs(wait); ms > 0) SDL_Delay(ms);
    std::this_thread::sleep_until(deadline);
}
