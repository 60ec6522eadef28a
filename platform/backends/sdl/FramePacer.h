#pragma once
// Keeps frames on a steady beat without vsync: each frame is due one period after
// the previous one was due, so short sleeps do not add up to drift. After a long
// hitch (more than a frame late) it restarts the beat instead of rushing frames.
//
// The wait itself never polls a clock: a millisecond sleep gets to about a
// millisecond before the deadline (such sleeps wake late by up to a millisecond),
// then one fine-grained sleep gives the core away for the rest.
#include <algorithm>
#include <cmath>
#include <cstdint>

class FramePacer {
public:
    // Called at the end of a frame at time `now` (seconds); returns how long to
    // wait before the next frame starts.
    double Wait(double now, int targetFps) {
        if (targetFps <= 0) return 0;
        const double period = 1.0 / targetFps;
        if (!started_ || now > due_ + period) {
            started_ = true;
            due_ = now;
        }
        double wait = std::max(0.0, due_ - now);
        due_ += period;
        return wait;
    }

    // How far before the deadline the millisecond sleep stops.
    static constexpr double kCoarseMargin = 0.001;

    // The whole milliseconds to sleep coarsely out of `wait` seconds; what is left
    // after waking is slept finely.
    static uint32_t CoarseSleepMs(double wait) {
        if (wait <= kCoarseMargin) return 0;
        return static_cast<uint32_t>(std::floor((wait - kCoarseMargin) * 1000));
    }

    // The longest wait for input when `quietFrames` frames ahead have nothing due:
    // until the frame after them is due, one period after each of theirs.
    // Nothing is slept at an unpaced rate (targetFps 0).
    static double QuietWait(int quietFrames, int targetFps) {
        if (targetFps <= 0 || quietFrames <= 0) return 0;
        return (quietFrames + 1.0) / targetFps;
    }
    // How many of those quiet frames went by in `waited` seconds: every one whose
    // own period has begun by then, never more than there were.
    static int QuietFramesPassed(double waited, int quietFrames, int targetFps) {
        if (targetFps <= 0 || waited <= 0) return 0;
        const double periods = std::floor(waited * targetFps + 1e-6);
        return static_cast<int>(std::clamp(periods, 0.0, static_cast<double>(std::max(0, quietFrames))));
    }

    // A frame that drew nothing while game time stands still (paused), though the
    // world could not say that nothing is due: the window may still wait for input
    // instead of keeping the beat, frozen meanwhile.
    static bool MayIdle(bool drew, float timeScale) { return !drew && timeScale == 0; }
    // The longest such wait. The world stands still meanwhile (frames customers'
    // routines would have stepped by zero game time are not counted), so a
    // recording holds only the frames that ran and replays them exactly.
    static constexpr double kIdleWait = 1.0;

private:
    bool started_ = false;
    double due_ = 0;
};
