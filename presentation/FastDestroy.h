#pragma once
// An object that removes itself a moment after it appears (a puff, a flash).
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

class FastDestroy : public Behaviour {
public:
    // Seconds of game time before the object removes itself.
    float delay = 0.5f;

    static void Describe(FieldBuilder<FastDestroy>& f) { f.Field("delay", &FastDestroy::delay); }

    void Start() override;
};
