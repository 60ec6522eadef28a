#include "app/DesktopHost.h"

#include <iostream>

#include "app/BackKey.h"
#include "app/FocusPause.h"
#include "platform/audio/Audio.h"
#include "platform/backends/sdl/FramePacer.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/backends/sdl/StartupTimes.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace {
// When the program's own code first ran: every shared library is loaded by then.
const double kCodeStartMs = StartupTimes::NowMs();

class WindowHost : public FrameHost {
public:
    WindowHost(World& world, SdlBackend& backend, bool paced, StartupTimes& times)
        : world_(world), backend_(backend), paced_(paced), times_(times) {}

    bool RunFrame(PointerTracker& tracker) override {
        times_.Mark("scene");
        if (!backend_.PumpEvents(tracker)) return false;
        world_.SetScreenSize(backend_.DrawableWidth(), backend_.DrawableHeight());
        if (backend_.FocusLostSinceLastCall()) PauseOnFocusLoss();
        if (backend_.BackPressedSinceLastCall()) GoBackOneStep();
        world_.SetPointer(tracker.NextFrame());
        world_.Step(1.0f / 60);
        times_.Mark("step");
        const bool timed = times_.On();
        const double drawStart = timed ? StartupTimes::NowMs() : 0;
        const double drawCpuStart = timed ? StartupTimes::ThreadCpuMs() : 0;
        const bool drew = backend_.Present(world_.LastDrawList());
        if (timed) ReportFirstFrame(drawStart, drawCpuStart);
        if (!paced_) return true;
        if (FramePacer::MayIdle(drew, Time::TimeScale())) backend_.WaitForInput(FramePacer::kIdleWait);
        else backend_.PaceFrame(Time::TargetFrameRate());
        return true;
    }

    bool Screenshot(const std::string& path, std::string& error) override {
        return backend_.SaveScreenshot(path, error);
    }

private:
    void ReportFirstFrame(double drawStart, double drawCpuStart) {
        const double now = StartupTimes::NowMs();
        times_.Mark("shown", now);
        times_.SetFirstDraw(now - drawStart, StartupTimes::ThreadCpuMs() - drawCpuStart);
        times_.PrintOnce();
    }

    World& world_;
    SdlBackend& backend_;
    bool paced_;
    StartupTimes& times_;
};
}  // namespace

int RunDesktop(const Options& o, World& world, const std::function<int(FrameHost&, PointerTracker&)>& play) {
    StartupTimes times = StartupTimes::FromEnvironment();
    times.Mark("code", kCodeStartMs);
    times.Mark("engine");
    SdlBackend backend;
    SdlOptions sdl;
    if (o.screenGiven) {
        sdl.width = o.screenWidth;
        sdl.height = o.screenHeight;
    } else {
        sdl.fitDisplay = true;
    }
    sdl.softwareRenderer = o.renderer == "software";
    sdl.acceleratedRenderer = o.renderer == "accelerated";
    std::string error;
    if (!backend.Open(sdl, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    times.Mark("window");
    world.SetScreenSize(backend.DrawableWidth(), backend.DrawableHeight());
    Audio::SetDevice(backend.Audio());
    // A scripted run goes as fast as it can; a player's run keeps the frame rate.
    WindowHost host(world, backend, o.script.empty(), times);
    PointerTracker tracker;
    int status = play(host, tracker);
    Audio::SetDevice(nullptr);
    backend.Close();
    return status;
}

int RunUntilClosed(FrameHost& host, PointerTracker& tracker) {
    while (host.RunFrame(tracker)) {}
    return 0;
}
