#pragma once
// Turns the strings of a frame into pictures: lines of text that may mix words and
// emoji, wrapped and aligned blocks for Text items, and the picture behind a
// "glyph:" texture. Knows the fonts; knows nothing of textures or caching.
#include <string>

#include "platform/backends/sdl/PixelImage.h"
#include "platform/backends/sdl/SdlFonts.h"
#include "platform/core/DrawList.h"

class TextRasterizer {
public:
    explicit TextRasterizer(SdlFonts& fonts) : fonts_(fonts) {}

    // One line, `lineHeight` pixels tall; runs sit side by side, centred vertically.
    PixelImage Line(const std::string& text, int lineHeight, Argb color, bool bold);
    float MeasureLine(const std::string& text, int lineHeight, bool bold);

    // A Text item's block: broken into lines that fit `boxWidth` (0: only at '\n'),
    // each aligned within the block, and shrunk as a whole if a word is still too wide.
    PixelImage Block(const std::string& text, int lineHeight, Argb color, bool bold, TextAlign align, float boxWidth);

    // The picture behind "glyph:<text>": an emoji at the emoji font's own size, or
    // any other symbol in white, trimmed to its ink. Tint and size are applied later.
    PixelImage Glyph(const std::string& glyph);

private:
    SdlFonts& fonts_;
};
