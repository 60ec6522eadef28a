#pragma once
// A screen rectangle in pixels: x, y is the top-left corner, y grows downwards.
#include "platform/core/Math.h"

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // Left and top edges belong to the rectangle, right and bottom edges do not,
    // so two buttons that share an edge never both contain a point.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};
