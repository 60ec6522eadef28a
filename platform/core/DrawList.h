#pragma once
// What one frame shows, in screen pixels, ready for a backend to turn into pixels.
// The engine builds it after every frame; the headless backend keeps it for tests,
// the SDL backend draws it. Items are already in drawing order (back to front).
#include <string>
#include <vector>

#include "platform/core/Math.h"

enum class DrawKind {
    Quad,  // a rectangle showing `texture` tinted by `color`
    Text,  // a string of `text` in `color`
};

// Text items are laid out in a box of `width` x `height` centred on (x, y): Left
// puts the first character at the box's left edge, Right ends the line at its
// right edge, Center centres it. World labels have a box of width 0, so their
// text starts at, ends at or is centred on the label's position. `height` is the
// line height in pixels (the font's pixel size); lines split at '\n' are stacked
// downwards, the whole block centred on y. The box turns by `rotation` about its centre.

enum class TextAlign { Left, Center, Right };

struct DrawItem {
    DrawKind kind = DrawKind::Quad;
    bool ui = false;              // part of the screen overlay rather than the world
    float x = 0, y = 0;           // centre, pixels from the top-left corner of the screen (y down)
    float width = 0, height = 0;  // pixels; for text, height is the line height
    float rotation = 0;           // degrees, counter-clockwise on screen
    Color color;                  // tint and alpha, already multiplied by any animated fade
    // Texture descriptor: "" (plain colour), "shape:circle", "shape:round" (rounded
    // rectangle), "shape:rect", "glyph:<utf-8 text>" (an emoji or symbol drawn to fit),
    // "pattern:<name>" (a repeating procedural pattern such as "stripes" or "checker").
    std::string texture;
    Vector2 textureOffset;  // pattern scroll in texture units (0..1 wraps)
    std::string text;       // for Text items
    TextAlign align = TextAlign::Center;
    std::string objectName;  // the scene object that produced it, for tests and debugging
};

struct DrawList {
    int screenWidth = 0, screenHeight = 0;
    Color clearColor{0.2f, 0.2f, 0.2f, 1};  // the main camera's background
    // World items first (far to near), then each canvas's UI items (ui = true).
    std::vector<DrawItem> items;
};

// Whether two items draw the same pixels (the object that made them aside).
inline bool SameLook(const DrawItem& a, const DrawItem& b) {
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
           a.rotation == b.rotation && a.color == b.color && a.texture == b.texture &&
           a.textureOffset == b.textureOffset && a.text == b.text && a.align == b.align;
}

// Whether two frames draw the same pixels: same screen, clear colour and items.
// A backend that sees the same frame again need not draw it.
inline bool SameFrame(const DrawList& a, const DrawList& b) {
    if (a.screenWidth != b.screenWidth || a.screenHeight != b.screenHeight || !(a.clearColor == b.clearColor) ||
        a.items.size() != b.items.size())
        return false;
    for (size_t i = 0; i < a.items.size(); ++i)
        if (!SameLook(a.items[i], b.items[i])) return false;
    return true;
}
