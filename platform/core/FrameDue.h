#pragma once
// When a World next needs a frame to be run, if no input comes: the next frame
// (something moves every frame, starts, or waits for the next frame), a scaled
// game time (a routine's wait or a delayed destruction ends), an unscaled time
// (a sound that ends by itself), or never. A frame in which nothing is due would
// change nothing but the clock, so a window may sleep through it.
#include <limits>

#include "platform/core/Clock.h"

struct FrameDue {
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    bool nextFrame = false;
    double gameTime = kNever;      // scaled seconds since start (Clock::gameTime)
    double unscaledTime = kNever;  // real seconds since start (Clock::unscaledTime)

    // Whether something is due in the frame `clock` has just begun (Clock::Advance),
    // by the schedulers' own reading: a wait is over once game time is within 1e-9 s
    // of its end, a sound has ended once its end time is reached.
    bool DueIn(const Clock& clock) const {
        return nextFrame || clock.gameTime + 1e-9 >= gameTime || clock.unscaledTime >= unscaledTime;
    }
    // How many of the frames of `step` unscaled seconds after the one `now` ended have
    // nothing due, up to `limit`: the frame after them is the one that is needed.
    int QuietFramesAhead(const Clock& now, float step, int limit) const {
        if (nextFrame || limit <= 0) return 0;
        // Nothing that time will reach: a paused game's waits stand still.
        const bool gameTimeStands = now.timeScale <= 0 && now.gameTime + 1e-9 < gameTime;
        if ((gameTime == kNever || gameTimeStands) && unscaledTime == kNever) return limit;
        // The clock is stepped as the frames would step it, so the count is exact.
        Clock ahead = now;
        int quiet = 0;
        while (quiet < limit) {
            ahead.Advance(step);
            if (DueIn(ahead)) break;
            ++quiet;
        }
        return quiet;
    }
};
