#pragma once
// Keeps frames on a steady beat without vsync: each frame is due one period after
// the previous one was due, so short sleeps do not add up to drift. After a long
// hitch (more than a frame late) it restarts the beat instead of rushing frames.
#include <algorithm>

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

private:
    bool started_ = false;
    double due_ = 0;
};
