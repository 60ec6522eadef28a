/*
 * Splits text into runs of emoji and ordinary text, has the fonts draw each run, and pastes the
 * pieces together. Line is the base: Block wraps text using MeasureLine, draws each piece with
 * Line and stacks the results, while Glyph uses Line for whatever is not a single emoji run. Text
 * that draws nothing gives an empty picture.
 */
#include "platform/backends/sdl/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/backends/sdl/DrawLayout.h"
#include "platform/backends/sdl/GlyphRuns.h"
#include "platform/backends/sdl/ImageOps.h"
#include "platform/backends/sdl/TextLayout.h"

namespace {
constexpr Argb kWhite = 0xFFFFFFFFu;
// The height symbols are drawn at before being scaled to their item: as big as an
// emoji strike, so both kinds of glyph start equally sharp.
constexpr int kGlyphLineHeight = 128;
}  // namespace

PixelImage TextRasterizer::Line(const std::string& text, int lineHeight, Argb color, bool bold) {
    std::vector<PixelImage> parts;
    int width = 0;
    // The first pass draws the runs to learn the total width, since the line must be allocated
    // before anything is placed.
    for (const TextRun& run : GlyphRuns::Split(text, fonts_.EmojiProvides(), fonts_.TextProvides())) {
        parts.push_back(fonts_.RenderRun(run, lineHeight, color, bold));
        width += parts.back().width;
    }
    if (width <= 0) return {};
    PixelImage line(width, lineHeight);
    int x = 0;
    for (const PixelImage& part : parts) {
        // A run 100 pixels tall in a line of 128 starts 14 pixels down.
        ImageOps::Place(line, part, x, (lineHeight - part.height) / 2);
        x += part.width;
    }
    return line;
}

// Splits exactly as Line does, so wrapping is decided on the same runs that are later drawn.
float TextRasterizer::MeasureLine(const std::string& text, int lineHeight, bool bold) {
    float width = 0;
    for (const TextRun& run : GlyphRuns::Split(text, fonts_.EmojiProvides(), fonts_.TextProvides()))
        width += fonts_.MeasureRun(run, lineHeight, bold);
    return width;
}

PixelImage TextRasterizer::Block(const std::string& text, int lineHeight, Argb color, bool bold, TextAlign align,
                                 float boxWidth) {
    auto measure = [&](const std::string& s) { return MeasureLine(s, lineHeight, bold); };
    std::vector<PixelImage> lines;
    int width = 0;
    for (const std::string& line : TextLayout::WrapLines(text, boxWidth, measure)) {
        lines.push_back(Line(line, lineHeight, color, bold));
        width = std::max(width, lines.back().width);
    }
    if (width <= 0) return {};
    // Every line counts here, even one that drew nothing, so a blank line between two others keeps
    // its full height.
    PixelImage block(width, lineHeight * static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        int x = static_cast<int>(std::lround(DrawLayout::AlignedLeft(align, width * 0.5f, width, lines[i].width)));
        ImageOps::Place(block, lines[i], x, static_cast<int>(i) * lineHeight);
    }
    // Wrapping cannot break a single word, so the block may still be wider than the box. Passing
    // its own height as the limit leaves the width to decide the scale.
    if (boxWidth >= 1 && width > boxWidth) {
        PixelSize fit = DrawLayout::FitInside({block.width, block.height}, boxWidth, static_cast<float>(block.height));
        block = ImageOps::Resample(block, fit.width, fit.height);
    }
    return block;
}

PixelImage TextRasterizer::Glyph(const std::string& glyph) {
    std::vector<TextRun> runs = GlyphRuns::Split(glyph, fonts_.EmojiProvides(), fonts_.TextProvides());
    if (runs.size() == 1 && runs[0].emoji) return fonts_.RenderEmojiStrike(glyph);
    bool anyEmoji = std::any_of(runs.begin(), runs.end(), [](const TextRun& r) { return r.emoji; });
    PixelImage line = Line(glyph, kGlyphLineHeight, kWhite, false);
    // A line with an emoji in it keeps its full height of 128; only pure text is cut to its ink.
    return anyEmoji ? line : ImageOps::Trim(line);
}
