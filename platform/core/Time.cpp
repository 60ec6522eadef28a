/*
 * Passes each call on to the clock fields of the current World, so there has to be one.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/World.h"

float Time::GameTime() { return static_cast<float>(World::Current().gameTime); }
double Time::PreciseGameTime() { return World::Current().gameTime; }
float Time::SinceSceneLoad() {
    const World& w = World::Current();
    // Subtracted as doubles and only then narrowed, so a short time since loading stays exact late
    // in a long run.
    return static_cast<float>(w.gameTime - w.sceneLoadTime);
}
float Time::DeltaTime() { return World::Current().deltaTime; }
float Time::UnscaledDeltaTime() { return World::Current().unscaledDeltaTime; }
float Time::UnscaledTime() { return static_cast<float>(World::Current().unscaledTime); }
float Time::TimeScale() { return World::Current().timeScale; }
// A negative scale becomes 0, so scaled time can pause but not run backwards.
void Time::SetTimeScale(float scale) { World::Current().timeScale = std::max(0.0f, scale); }
int Time::TargetFrameRate() { return World::Current().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { World::Current().targetFrameRate = fps; }
uint64_t Time::FrameCount() { return World::Current().frameCount; }
