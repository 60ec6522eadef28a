/*
 * Rewrites the label each frame from the time since scene load.
 */
#include "game/CountdownDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/render/Text.h"

void CountdownDisplay::Update() {
    if (!label) return;
    const float left = startDelay - Time::SinceSceneLoad();
    // With 2.5 s left ceil gives 3; max holds 1.
    label->text = left > 3 ? "Get ready!" : std::to_string(std::max(1, static_cast<int>(std::ceil(left))));
}
