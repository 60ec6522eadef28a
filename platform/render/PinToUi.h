#pragma once
// Keeps a world object (a sprite) on top of a UI element: its position follows the
// element's centre, moved by `offset`, and its size follows the element's canvas
// scale, so it stays beside the same label whatever the screen's shape and the
// camera's view. Other objects may fly to its world position (a coin to the purse).
// It sets its own local position and scale, so it belongs on an object without a parent.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class GameObject;

class PinToUi : public Behaviour {
public:
    Ref<GameObject> target;  // the UI element to sit on
    Vector2 offset;          // canvas units from the element's centre to ours, y up
    Vector2 size{80, 80};    // our width and height in canvas units

    void Start() override { Place(); }
    void LateUpdate() override { Place(); }
    // Moves the object now; nothing while the target or the main camera is missing.
    void Place();

    template <class T>
    static void Describe(T& f) {
        f.Field("target", &PinToUi::target).Field("offset", &PinToUi::offset).Field("size", &PinToUi::size);
    }
};
