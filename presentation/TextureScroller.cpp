/*
 * Adds to a texture offset each frame and writes it to the material.
 */
#include "presentation/TextureScroller.h"

#include "platform/core/EngineSettings.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

double TextureScroller::NextTickDue() const {
    // At time scale 0 the frame time adds nothing, so no tick is needed.
    return damper == 0 || Time::TimeScale() == 0 ? kNever : kEveryFrame;
}

void TextureScroller::LateUpdate() {
    // With reduced motion the texture stands still.
    if (!EngineSettings::Current().reducedMotion) offset += damper * Time::DeltaTime();
    if (auto* r = GetComponent<Renderer>()) r->material.mainTextureOffset = {0, offset};
}
