#pragma once
// Where a text label is drawn on the screen, with the sums the draw list uses:
// a UI Text fills its RectTransform's rect at fontSize x canvas scale; a world
// TextMesh is anchored at its position projected through the main camera, at
// characterSize x world scale y x pixels per unit. Both times the player's text
// scale. Lets the runner's scene dump and the layout tests say where a label is
// without drawing a frame.
#include <optional>

#include "platform/render/Rect.h"

class GameObject;

struct LabelBox {
    // UI: the label's rect. World: a box of width 0 at the anchor (centre, left
    // or right end of the line, as the label's alignment says) and one line high.
    Rect box;
    float lineHeight = 0;  // pixels
    bool ui = false;
};

// The label's box, or nothing when the object has no text label (or a world
// label without a main camera).
std::optional<LabelBox> LabelBoxOf(const GameObject& object);
