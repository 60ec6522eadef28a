/*
 * Runs the world in an SDL window. RunDesktop opens the backend, sizes the world, installs the
 * audio device and hands `play` a WindowHost that borrows all of them. The host's RunFrame works
 * in a fixed order: events, screen size, focus loss and back key, pointer reading, one world step,
 * drawing, then waiting. Startup times are marked along the whole path, and the report goes out
 * with the first frame drawn.
 */
#include "app/DesktopHost.h"

#include <iostream>

#include "app/BackKey.h"
#include "app/FocusPause.h"
#include "app/Recorder.h"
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
    WindowHost(World& world, SdlBackend& backend, bool paced, StartupTimes& times, Recorder* recorder)
        : world_(world), backend_(backend), paced_(paced), times_(times), recorder_(recorder) {}

    bool RunFrame(PointerTracker& tracker) override {
        times_.Mark("scene");
        if (!backend_.PumpEvents(tracker)) return false;
        world_.SetScreenSize(backend_.DrawableWidth(), backend_.DrawableHeight());
        // Both commands are recorded before their click and before this frame's pointer line, so
        // the recording keeps the order in which things happened.
        if (backend_.FocusLostSinceLastCall()) {
            if (recorder_) recorder_->Command("focus-lost");
            PauseOnFocusLoss();
        }
        if (backend_.BackPressedSinceLastCall()) {
            if (recorder_) recorder_->Command("back");
            GoBackOneStep();
        }
        const PointerFrame reading = tracker.NextFrame();
        // Written before the frame runs, so a frame that crashes is in the recording.
        if (recorder_) recorder_->Frame(reading);
        world_.SetPointer(reading);
        // The step is a fixed 1/60 s whatever the clock says, so game time follows the number of
        // frames.
        world_.Step(1.0f / 60);
        times_.Mark("step");
        // Asked once before drawing, so the start readings and the report that subtracts them go
        // together.
        const bool timed = times_.On();
        const double drawStart = timed ? StartupTimes::NowMs() : 0;
        const double drawCpuStart = timed ? StartupTimes::ThreadCpuMs() : 0;
        const bool drew = backend_.Present(world_.LastDrawList());
        if (timed) ReportFirstFrame(drawStart, drawCpuStart);
        if (!paced_) return true;
        // A paced frame ends in exactly one of two waits: for input when the pacer allows idling,
        // else for the target frame rate.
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
    Recorder* recorder_;
};
}  // namespace

int RunDesktop(const Options& o, World& world, const std::function<int(FrameHost&, PointerTracker&)>& play,
               Recorder* recorder) {
    StartupTimes times = StartupTimes::FromEnvironment();
    // That moment has passed by now, so the reading saved during static initialisation is handed
    // in.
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
    // At most one of these is true; any other text leaves both false.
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
    WindowHost host(world, backend, o.script.empty(), times, recorder);
    PointerTracker tracker;
    int status = play(host, tracker);
    // The device came from the backend, so Audio must let go of it before the backend closes.
    Audio::SetDevice(nullptr);
    backend.Close();
    return status;
}

int RunUntilClosed(FrameHost& host, PointerTracker& tracker) {
    while (host.RunFrame(tracker)) {}
    return 0;
}
