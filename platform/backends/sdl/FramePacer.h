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

    // A frame that drew nothing while game time stands still (paused): nothing
    // will change until the player acts, so the window may wait for input instead
    // of keeping the beat.
    static bool MayIdle(bool drew, float timeScale) { return !drew && timeScale == 0; }
    // The longest such wait: the music's loop check and the clock still run at
    // this pace.
    static constexpr double kIdleWait = 0.1;

private:
    bool started_ = false;
    double due_ = 0;
};
