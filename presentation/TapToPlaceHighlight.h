#pragma once
// The glow behind an item a tap took and left waiting for its target (tap to
// place): the player sees what the next tap will carry. Drawn by its object's
// own renderer, hidden while nothing waits; it never moves on its own, so it
// needs nothing from the reduced-motion setting.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

class TapToPlaceHighlight : public Behaviour {
public:
    // Width and height of the glow, world units.
    float size = 1.4f;
    // How far behind the item the glow lies, world units (positive = farther).
    float depthBehind = 0.05f;

    static void Describe(FieldBuilder<TapToPlaceHighlight>& f) {
        f.Field("size", &TapToPlaceHighlight::size).Field("depthBehind", &TapToPlaceHighlight::depthBehind);
    }

    void Awake() override;
    // Late, so the glow sits where the item was put in this frame.
    void LateUpdate() override;
};
