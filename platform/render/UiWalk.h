#pragma once
// Visits the UI in drawing order: canvases by sortingOrder (ties in hierarchy
// order), each canvas's active objects parents first, children in order. The
// draw list and the button press routing both follow it, so what is drawn on top
// is what a press reaches.
#include <functional>
#include <vector>

#include "platform/render/Rect.h"

class GameObject;

struct UiNode {
    GameObject* object;
    Rect rect;    // screen pixels
    float scale;  // pixels per canvas unit
    float alpha;  // animated fade of the object and its parents
};

// Skips switched-off canvases and anything inactive or destroyed.
void WalkUi(const std::function<void(const UiNode&)>& visit);
// The same, from roots the caller already has (World::Roots(), in creation order).
void WalkUi(const std::vector<GameObject*>& sceneRoots, const std::function<void(const UiNode&)>& visit);
