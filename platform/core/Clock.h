#pragma once
// The clock of one World: scaled game time, which the time scale slows or stops,
// and unscaled time, which always runs. Advanced once at the start of each frame;
// Time:: reads it.
#include <cstdint>

struct Clock {
    double gameTime = 0, sceneLoadTime = 0, unscaledTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    int targetFrameRate = 60;
    uint64_t frameCount = 0;

    // Begins a frame of `unscaledDelta` real seconds.
    void Advance(float unscaledDelta);
};
