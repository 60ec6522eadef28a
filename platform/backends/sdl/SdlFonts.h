#pragma once
// The game's two typefaces, taken from the system: Noto Color Emoji for the food
// and faces, DejaVu Sans (regular and bold) for words and numbers. Renders one
// run of one font at a time as a PixelImage; TextRasterizer puts runs together.
#include <map>
#include <string>

#include "platform/backends/sdl/GlyphRuns.h"
#include "platform/backends/sdl/MappedFile.h"
#include "platform/backends/sdl/PixelImage.h"
#include "platform/backends/sdl/SdlHandles.h"
#include "platform/backends/sdl/StrikeCache.h"

class SdlFonts {
public:
    static constexpr const char* kEmojiPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr const char* kTextPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Noto Color Emoji is a bitmap font with a single strike: it opens only at this size.
    static constexpr int kEmojiStrike = 109;

    // Opens all three; on failure names the file and the Debian package that ships it.
    // Emoji strikes are kept in the user's cache folder between runs.
    bool Open(std::string& error);
    void Close();

    bool EmojiHas(char32_t cp) const;
    bool TextHas(char32_t cp) const;
    GlyphRuns::Provides EmojiProvides() const;
    GlyphRuns::Provides TextProvides() const;

    // The run drawn `lineHeight` pixels tall: text in `color`, emoji in their own
    // colours. Empty when the run draws nothing.
    PixelImage RenderRun(const TextRun& run, int lineHeight, Argb color, bool bold);
    // The run's width at that line height, without drawing it.
    float MeasureRun(const TextRun& run, int lineHeight, bool bold);
    // The emoji run at the font's own strike (its largest, sharpest size), from the
    // strike cache when an earlier run stored it.
    PixelImage RenderEmojiStrike(const std::string& text);

    // Text sizes kept open at once per typeface; past that they are all closed and
    // opened again as needed (a resized window asks for new sizes).
    static constexpr size_t kMaxSizes = 32;

private:
    // The typeface at the point size that sets lines `lineHeight` pixels tall. Each
    // size is a font of its own: changing one font's size would throw away the
    // glyphs it has rendered, and a frame mixes sizes.
    TTF_Font* TextFont(int lineHeight, bool bold);

    MappedFile emojiFile_, textFile_, boldFile_;  // outlive every font opened from them
    FontHandle emoji_, text_, bold_;
    // The emoji font again, for strikes of a single emoji. Light hinting lets the
    // shaper read its advance from the metrics table, where otherwise it decodes the
    // emoji's PNG bitmap just to learn its width, before it is decoded again to draw
    // it. A lone emoji comes out pixel for pixel the same; several in a row may come
    // out a pixel narrower, so runs of them keep the usual font.
    FontHandle emojiSingle_;
    StrikeCache strikes_;
    std::map<int, FontHandle> textSizes_, boldSizes_;
    float heightPerPoint_ = 1.17f;  // DejaVu's line height per point, measured at Open
    int emojiLineHeight_ = 128;
};
