#pragma once
// Where a UI element sits inside its parent's rect. The parent rect is the
// parent RectTransform's rect; an object with a Canvas fills the whole screen;
// an object without a RectTransform shares its parent's rect.
//
// Canvas units follow the world's habit: y grows upwards. anchor (0, 0) is the
// parent's bottom-left corner, (1, 1) its top-right, (0.5, 1) the middle of its
// top edge; anchoredPosition (0, -100) puts the element's centre 100 canvas
// units below its anchor. The pivot is always the element's centre.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

class GameObject;

class RectTransform : public Component {
public:
    Vector2 anchor{0.5f, 0.5f};   // 0..1 of the parent rect, y up
    Vector2 anchoredPosition;     // canvas units from the anchor to the centre, y up
    Vector2 sizeDelta{100, 100};  // width and height in canvas units
    // Fill the parent rect instead (a backdrop, a full-screen panel); anchoredPosition
    // still moves it, anchor and sizeDelta are unused.
    bool stretch = false;
    // Fill only the parent's width (a bar along an edge); the height is sizeDelta.y and
    // anchor.y with anchoredPosition place it as usual.
    bool stretchWidth = false;

    // This element's rect on the screen, in pixels.
    Rect ScreenRect() const;
    // The rect inside `parent` (pixels) at `scale` pixels per canvas unit.
    Rect Place(const Rect& parent, float scale) const;

    // The screen rect of any object, with or without a RectTransform.
    static Rect RectOf(const GameObject& object);
    // Pixels per canvas unit for an object: that of the nearest Canvas at or above it, else 1.
    static float ScaleOf(const GameObject& object);

    template <class T>
    static void Describe(T& f) {
        f.Field("anchor", &RectTransform::anchor)
            .Field("anchoredPosition", &RectTransform::anchoredPosition)
            .Field("sizeDelta", &RectTransform::sizeDelta)
            .Field("stretch", &RectTransform::stretch)
            .Field("stretchWidth", &RectTransform::stretchWidth);
    }
};
