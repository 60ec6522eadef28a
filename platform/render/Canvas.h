#pragma once
// The root of a UI overlay. Everything below it is laid out in canvas units
// that scale with the screen: the reference resolution fits the screen, keeping
// its aspect. Switching the canvas off hides its UI and its buttons.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Canvas : public Component {
public:
    Vector2 referenceResolution{1080, 1800};  // canvas units that fit the screen
    int sortingOrder = 0;                     // canvases draw in this order (higher on top), ties in hierarchy order

    // Screen pixels per canvas unit: min(screen width / reference width,
    // screen height / reference height).
    float ScaleFactor() const;

    template <class T>
    static void Describe(T& f) {
        f.Field("referenceResolution", &Canvas::referenceResolution)
            .Field("sortingOrder", &Canvas::sortingOrder)
            .template Field<bool>("enabled", &Canvas::enabled);
    }
};
