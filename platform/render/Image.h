#pragma once
// A UI picture filling its object's rect: the sprite's texture tinted by `color`.
#include "platform/core/Component.h"
#include "platform/core/Material.h"

class Image : public Component {
public:
    Sprite sprite;  // texture "" draws a plain rectangle of `color`
    Color color;
    // Takes pointer presses: an image drawn over a button keeps presses from it,
    // unless the image belongs to that button (its object or a child). Switch it
    // off for decorations that must let presses through.
    bool raycastTarget = true;

    template <class T>
    static void Describe(T& f) {
        f.Field("sprite", &Image::sprite)
            .Field("color", &Image::color)
            .Field("raycastTarget", &Image::raycastTarget)
            .template Field<bool>("enabled", &Image::enabled);
    }
};
