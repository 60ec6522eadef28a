/*
 * Opens the backend, gives the game its screen size and audio device, runs one play call, then
 * detaches the sound and closes the backend. On the way it marks the start-up stages, while
 * FirstFrameTimes, hooked into the loop, marks those of the first frame and has them printed.
 */
#include "app/DesktopRun.h"

#include <iostream>
#include <string>

#include "app/GameLoop.h"
#include "platform/audio/Audio.h"
#include "platform/backends/sdl/StartupTimes.h"
#include "platform/core/World.h"
#include "platform/loop/Backend.h"

namespace {
// When the program's own code first ran: every shared library is loaded by then.
const double kCodeStartMs = StartupTimes::NowMs();

// Marks the stages of the first frame, and how long its drawing took.
class FirstFrameTimes : public FrameHooks {
public:
    explicit FirstFrameTimes(StartupTimes& times) : times_(times) {}
    void FrameStarting() override { times_.Mark("scene"); }
    void Stepped() override {
        times_.Mark("step");
        if (!times_.On()) return;
        drawStart_ = StartupTimes::NowMs();
        drawCpuStart_ = StartupTimes::ThreadCpuMs();
    }
    void Presented(bool) override {
        if (!times_.On()) return;
        const double now = StartupTimes::NowMs();
        times_.Mark("shown", now);
        // Drawing is the span from Stepped to Presented, in wall time and in this thread's CPU
        // time.
        times_.SetFirstDraw(now - drawStart_, StartupTimes::ThreadCpuMs() - drawCpuStart_);
        times_.PrintOnce();
    }

private:
    StartupTimes& times_;
    double drawStart_ = 0, drawCpuStart_ = 0;
};
}  // namespace

int RunDesktop(World& world, Backend& backend, GameLoop& loop, const std::function<int()>& play) {
    StartupTimes times = StartupTimes::FromEnvironment();
    times.Mark("code", kCodeStartMs);
    times.Mark("engine");
    std::string error;
    if (!backend.Open(error)) {
        std::cerr << error << "\n";
        return 1;
    }
    times.Mark("window");
    // The size is read after Open, once there is a drawable to measure.
    world.SetScreenSize(backend.DrawableWidth(), backend.DrawableHeight());
    Audio::SetDevice(backend.Audio());
    FirstFrameTimes firstFrame(times);
    loop.AddHooks(firstFrame);
    const int status = play();
    // Audio must let go of the backend's device before Close.
    Audio::SetDevice(nullptr);
    backend.Close();
    return status;
}
