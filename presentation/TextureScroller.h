#pragma once
// Scrolls its object's texture upwards without end (a moving belt, running water).
#include "platform/core/Behaviour.h"

class TextureScroller : public Behaviour {
public:
    void LateUpdate() override;
    // The texture stands still while the game's time does.
    double NextTickDue() const override;

private:
    float offset = 0;
    // Texture units gained per second of game time.
    float damper = 5;
};
