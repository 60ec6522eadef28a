#pragma once
// Draws a DrawList with an SDL_Renderer, item by item, back to front. Everything
// that is not a plain rectangle becomes a texture made once and cached: shapes and
// patterns at their pixel size, glyphs fitted to their rectangle, text blocks per
// string, size and colour. Tints are baked into the cached pixels (the software
// renderer blits untinted textures several times faster); alpha is applied per draw.
#include <string>
#include <unordered_set>

#include "platform/backends/sdl/LruCache.h"
#include "platform/backends/sdl/PixelImage.h"
#include "platform/backends/sdl/SdlHandles.h"
#include "platform/backends/sdl/TextRasterizer.h"
#include "platform/render/DrawList.h"

class SdlPainter {
public:
    // Budgets for what the caches keep between frames.
    static constexpr size_t kTextureBudget = 160u << 20;
    static constexpr size_t kGlyphBudget = 16u << 20;
    // Text at least this share of the screen height tall is set in bold.
    static constexpr float kBoldShare = 0.03f;

    // `renderer` is owned by the backend, which keeps it alive as long as this painter.
    SdlPainter(SDL_Renderer* renderer, SdlFonts& fonts);

    // Clears to the list's colour and draws every item; the caller presents.
    void Draw(const DrawList& list);

private:
    struct CachedTexture {
        TextureHandle texture;
        int width = 0, height = 0;
        bool opaque = false;
    };
    struct Rgb {
        int r = 255, g = 255, b = 255, a = 255;
        Argb Opaque() const { return MakeArgb(255, r, g, b); }
        std::string Key() const;
    };

    void DrawQuad(const DrawItem& item);
    void DrawText(const DrawItem& item, int screenHeight);
    void FillRect(const DrawItem& item, const Rgb& color);
    void DrawShape(const DrawItem& item, const std::string& shape, const Rgb& color);
    void DrawGlyph(const DrawItem& item, const std::string& glyph, const Rgb& color);
    void DrawPattern(const DrawItem& item, const std::string& name, const Rgb& color);
    // Copies a cached texture centred on (x, y), shown w x h where sizes are exact.
    void Blit(const CachedTexture& t, float x, float y, float w, float h, float rotation, int alpha);

    const CachedTexture* Upload(const std::string& key, PixelImage image);
    const PixelImage& GlyphBase(const std::string& glyph);
    void WarnUnknownTexture(const DrawItem& item);

    SDL_Renderer* renderer_;
    TextRasterizer text_;
    // Accelerated renderers scale textures for free, so cached textures are shown
    // at the exact item size; the software renderer copies them 1:1 at their bucket size.
    bool exactSizes_ = false;
    int maxTextureSize_ = 0;  // 0: no limit
    LruCache<CachedTexture> textures_{kTextureBudget};
    LruCache<PixelImage> glyphBases_{kGlyphBudget};
    std::unordered_set<std::string> warned_;
};
