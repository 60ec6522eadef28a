#pragma once
// Draws a DrawList with an SDL_Renderer, item by item, back to front. Everything
// that is not a plain rectangle becomes a texture made once and cached: shapes and
// patterns at their pixel size, glyphs fitted to their rectangle, text blocks per
// string, size and colour. Tints are baked into the cached pixels.
//
// The software renderer (the fallback, and what the benchmark measures) is only
// fast on its plain paths: unscaled copies, opaque copies in the window's own pixel
// format, and a constant alpha over an opaque texture; texels with their own alpha
// cost several times as much, and its fills are slower still. So there, textures are
// copied 1:1 at their bucketed size, plain rectangles are copies of a solid tile,
// translucency is applied while copying opaque pictures and baked into the others (in
// coarse steps), glyphs are trimmed to their ink, and rounded rectangles are filled
// rectangles with four small corners. Above all, the software renderer keeps the
// previous frame's pixels, so only the boxes where items changed since then are
// redrawn (FrameDiff), clipped to those boxes; and items that have stood still for a
// while are drawn once into a backdrop that is copied in their place (BackdropPlan).
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/backends/sdl/BackdropPlan.h"
#include "platform/backends/sdl/CacheBudget.h"
#include "platform/backends/sdl/CoveredRows.h"
#include "platform/backends/sdl/DrawLayout.h"
#include "platform/backends/sdl/FrameDiff.h"
#include "platform/backends/sdl/LruCache.h"
#include "platform/backends/sdl/PixelImage.h"
#include "platform/backends/sdl/SdlBackdrop.h"
#include "platform/backends/sdl/SdlHandles.h"
#include "platform/backends/sdl/TextRasterizer.h"
#include "platform/core/DrawList.h"

class SdlPainter {
public:
    // Text at least this share of the screen height tall is set in bold.
    static constexpr float kBoldShare = 0.03f;
    // Translucency on the software renderer comes in steps of this much (of 255), so a
    // fade reuses baked textures.
    static constexpr int kAlphaStep = 8;
    // On the software renderer, plain rectangles are tiled from one solid texture per
    // colour, at most this many pixels square.
    static constexpr int kSolidTile = 128;
    // Unturned stripes are drawn from a texture this many rows tall, repeated down the item.
    static constexpr int kStripeRows = 64;

    // `renderer` is owned by the backend, which keeps it alive as long as this painter.
    SdlPainter(SDL_Renderer* renderer, SdlFonts& fonts);

    // Makes the frame show `list` (cleared to its colour where that shows, every item
    // drawn); the caller presents.
    void Draw(const DrawList& list);
    // The window's pixels may be gone (resized, re-shown): the next frame draws everything.
    // The backdrop stays: only the software renderer has one, and its render targets
    // are plain surfaces that nothing takes away.
    void Invalidate() { lastValid_ = false; }
    // The renderer lost its textures (a graphics device reset): make them again.
    void ForgetTextures();

private:
    struct CachedTexture {
        TextureHandle texture;
        int width = 0, height = 0;          // the texture's pixels
        int left = 0, top = 0;              // where they sit in the full picture (trimmed glyphs)
        int fullWidth = 0, fullHeight = 0;  // the picture before trimming
        bool opaque = false;
    };
    // An item's colour as bytes, split into what is baked into pixels and what is
    // applied when drawing.
    struct Tint {
        int r = 255, g = 255, b = 255, a = 255;
        int bakedAlpha = 255, drawAlpha = 255;
        Argb Baked() const { return MakeArgb(bakedAlpha, r, g, b); }
        std::string Key() const;
    };

    // `opaquePicture`: the texture has no transparent pixels of its own (fills, patterns).
    Tint TintOf(const Color& color, bool opaquePicture) const;
    // One frame's items and their extents.
    struct Frame {
        const DrawList& list;
        const std::vector<PixelBox>& bounds;
        bool clear = false;  // the clear colour shows somewhere
        int layoutH = 0;
        const CoveredRows& opaqueRows;  // where it cannot show
    };
    void DrawRegion(const Frame& frame, const PixelBox& box, bool whole);
    void DrawBand(const Frame& frame, const BackdropBand& band, const PixelBox& area);
    void SetClip(const PixelBox& box, bool whole);
    void Clear(const Color& color, bool whole);
    std::vector<BackdropBand> UpdateBackdrop(const Frame& frame, PixelSize screen);
    static uint64_t BandKey(const Frame& frame, const BackdropBand& band, const std::vector<uint64_t>& looks,
                            bool clearShows);
    void DrawOne(const DrawItem& item, int screenHeight);
    PixelBox BoundsOf(const DrawItem& item, int screenHeight);
    const CachedTexture* TextTexture(const DrawItem& item, int screenHeight);
    SDL_FPoint TextTopLeft(const DrawItem& item, const CachedTexture& t) const;
    static CoveredRows OpaqueRows(const std::vector<DrawItem>& items, int screenW);
    void DrawQuad(const DrawItem& item);
    void DrawText(const DrawItem& item, int screenHeight);
    void DrawRect(const DrawItem& item);
    void FillRect(const SDL_Rect& rect, const Tint& tint);
    // A tile of the colour at least width x height (up to kSolidTile square).
    const CachedTexture* SolidTile(const Tint& tint, int width, int height);
    void DrawShape(const DrawItem& item, const std::string& shape);
    void DrawRoundedSlices(const DrawItem& item);
    void DrawGlyph(const DrawItem& item, const std::string& glyph);
    void DrawPattern(const DrawItem& item, const std::string& name);
    // Copies a cached texture centred on (x, y); on accelerated renderers scaled so
    // its full picture is w x h, on the software renderer at its own size.
    void Blit(const CachedTexture& t, float x, float y, float w, float h, float rotation, int alpha);
    void PrepareCopy(const CachedTexture& t, int alpha);

    const CachedTexture* Find(const std::string& key) { return textures_.Find(key); }
    // Makes a texture of `image` (trimmed to its ink if `trim` on the software renderer).
    // `opaque`: every pixel is known to be opaque (fills, patterns), so they need not be looked at.
    const CachedTexture* Upload(const std::string& key, PixelImage image, bool trim = false, bool opaque = false);
    const PixelImage& GlyphBase(const std::string& glyph);
    void WarnUnknownTexture(const DrawItem& item);

    SDL_Renderer* renderer_;
    TextRasterizer text_;
    bool software_ = true;
    Uint32 opaqueFormat_ = SDL_PIXELFORMAT_ARGB8888;  // the window's format where copies are cheapest
    int maxTextureSize_ = 0;                          // 0: no limit
    SDL_Rect clip_{};                                 // the region being drawn
    LruCache<CachedTexture> textures_{CacheBudget::kLeastTextureBytes};  // sized from the screen each frame
    LruCache<PixelImage> glyphBases_{CacheBudget::kGlyphBaseBytes};
    std::unordered_set<std::string> warned_;
    // The frame on screen, for working out what the next one changes.
    DrawList last_;
    std::vector<PixelBox> lastBounds_;
    std::vector<int> ages_;  // frames each of last_'s items has looked the same
    SdlBackdrop backdrop_;
    PixelSize lastSize_;
    bool lastValid_ = false;
};
