#pragma once
// How long a frame of the page is: the real time since the last one began, so
// that the game keeps its pace on a 120 Hz screen. A page coming back from the
// background must not leap, so one frame never covers more than kLongest; the
// first frame, with nothing before it, is 1/60 s.
#include <algorithm>

struct PageStep {
    static constexpr double kLongest = 1.0 / 15;
    static constexpr double kShortest = 1.0 / 240;

    // Seconds for the frame beginning at `nowMs`, when the last one began at
    // `lastMs` (0: there was none).
    static double Seconds(double lastMs, double nowMs) {
        const double seconds = lastMs > 0 ? (nowMs - lastMs) / 1000 : 1.0 / 60;
        return std::clamp(seconds, kShortest, kLongest);
    }
};
