/*
 * Advances both times; at timeScale 0.5, 0.02 real seconds add 0.01 to game time.
 */
#include "platform/core/Clock.h"

void Clock::Advance(float unscaledDelta) {
    ++frameCount;
    unscaledDeltaTime = unscaledDelta;
    unscaledTime += unscaledDelta;
    deltaTime = unscaledDelta * timeScale;
    gameTime += deltaTime;
}
