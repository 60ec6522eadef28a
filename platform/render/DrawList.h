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

enum class TextAlign { Left, Center, Right };

struct DrawItem {
    DrawKind kind = DrawKind::Quad;
    bool ui = false;          // part of the screen overlay rather than the world
    float x = 0, y = 0;       // centre, pixels from the top-left corner of the screen
    float width = 0, height = 0;  // pixels; for text, height is the line height
    float rotation = 0;       // degrees, counter-clockwise on screen
    Color color;              // tint and alpha
    // Texture descriptor: "" (plain colour), "shape:circle", "shape:round" (rounded
    // rectangle), "shape:rect", "glyph:<utf-8 text>" (an emoji or symbol drawn to fit),
    // "pattern:<name>" (a repeating procedural pattern such as "stripes" or "checker").
    std::string texture;
    Vector2 textureOffset;    // pattern scroll in texture units (0..1 wraps)
    std::string text;         // for Text items
    TextAlign align = TextAlign::Center;
    std::string objectName;   // the scene object that produced it, for tests and debugging
};

struct DrawList {
    int screenWidth = 0, screenHeight = 0;
    Color clearColor{0.2f, 0.2f, 0.2f, 1};
    std::vector<DrawItem> items;
};
