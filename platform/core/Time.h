#pragma once
// The clock of the running game. Scaled time follows the time scale (0 while the
// game is paused); unscaled time always runs. All values are read during a frame
// and are fixed for the whole frame.
#include <cstdint>

class Time {
public:
    static float GameTime();           // scaled seconds since the application started
    static double PreciseGameTime();   // the same, unrounded, for schedulers
    static float SinceSceneLoad();     // scaled seconds since the active scene loaded
    static float DeltaTime();          // scaled seconds of this frame
    static float UnscaledDeltaTime();  // real seconds of this frame
    static float UnscaledTime();       // real seconds since the application started
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int TargetFrameRate();  // frames per second the backend aims for
    static void SetTargetFrameRate(int fps);
    static uint64_t FrameCount();  // frames begun since start; the first frame is 1
};
