#pragma once
// Visits the UI in drawing order: canvases by sortingOrder (ties in hierarchy
// order), each canvas's active objects parents first, children in order. The
// draw list and the button press routing both follow it, so what is drawn on top
// is what a press reaches.
#include <functional>
#include <vector>

#include "platform/render/Rect.h"

class Canvas;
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

// A canvas not inside another, and the animated fade of the objects above it.
struct UiCanvasRoot {
    Canvas* canvas;
    float alphaAbove;
};
// The same, from the top canvases a walk of the scene already found: the first
// Canvas component of each visible object with no canvas above it, in hierarchy order.
// They are put in drawing order where they are, so a caller's vector keeps its room.
void WalkUiFrom(std::vector<UiCanvasRoot>& canvases, const std::function<void(const UiNode&)>& visit);
