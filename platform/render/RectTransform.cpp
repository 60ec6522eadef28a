/*
 * Works out screen rects afresh on each call, from the current fields and screen size. RectOf gets
 * the scale once from ScaleOf, then RectBelowCanvas climbs to the nearest canvas or the root and,
 * on the way back down, lets Place fit each level into the rect of the one above.
 */
#include "platform/render/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Canvas.h"

namespace {
Rect ScreenArea() {
    const World& w = World::Current();
    return {0, 0, static_cast<float>(w.ScreenWidth()), static_cast<float>(w.ScreenHeight())};
}

// Every level below the nearest canvas shares that canvas's scale, so it is
// found once and handed down, not looked for again at each level.
Rect RectBelowCanvas(const GameObject& object, float scale) {
    // Tested before the RectTransform, so one on the canvas's own object has no effect on the
    // result.
    if (object.GetComponent<Canvas>()) return ScreenArea();
    const Transform* parent = object.transform().parent();
    const Rect outer = parent ? RectBelowCanvas(*parent->gameObject(), scale) : ScreenArea();
    const RectTransform* rt = object.GetComponent<RectTransform>();
    return rt ? rt->Place(outer, scale) : outer;
}
}  // namespace

Rect RectTransform::Place(const Rect& parent, float scale) const {
    float width, height, cx, cy;
    if (stretch) {
        width = parent.width;
        height = parent.height;
        cx = parent.x + parent.width / 2;
        cy = parent.y + parent.height / 2;
    } else {
        width = sizeDelta.x * scale;
        height = sizeDelta.y * scale;
        cx = parent.x + anchor.x * parent.width;
        // With a parent at y 0 and height 600, anchor.y 1 gives cy 0, the top edge;
        // anchoredPosition.y -100 at scale 2 then moves the centre down to 200.
        cy = parent.y + (1 - anchor.y) * parent.height;  // screen y runs downwards
        if (stretchWidth) {
            width = parent.width;
            cx = parent.x + parent.width / 2;
        }
    }
    cx += anchoredPosition.x * scale;
    cy -= anchoredPosition.y * scale;
    return {cx - width / 2, cy - height / 2, width, height};
}

Rect RectTransform::ScreenRect() const { return RectOf(*gameObject()); }

Rect RectTransform::RectOf(const GameObject& object) { return RectBelowCanvas(object, ScaleOf(object)); }

float RectTransform::ScaleOf(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c->ScaleFactor();
    return 1;
}
