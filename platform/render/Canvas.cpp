/*
 * Takes the smaller screen-to-reference ratio, counting a reference side that isn't positive as 1:
 * 540x1200 over 1080x1800 gives 0.5.
 */
#include "platform/render/Canvas.h"

#include <algorithm>

#include "platform/core/World.h"

float Canvas::ScaleFactor() const {
    const World& w = World::Current();
    float sx = referenceResolution.x > 0 ? w.ScreenWidth() / referenceResolution.x : 1;
    float sy = referenceResolution.y > 0 ? w.ScreenHeight() / referenceResolution.y : 1;
    return std::min(sx, sy);
}
