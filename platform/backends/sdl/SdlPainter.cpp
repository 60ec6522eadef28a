#include "platform/backends/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/backends/sdl/BackdropPlan.h"
#include "platform/backends/sdl/DrawLayout.h"
#include "platform/backends/sdl/ImageOps.h"
#include "platform/backends/sdl/ShapeRaster.h"

namespace {

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Where copies are cheapest for opaque pictures: XRGB8888 has the layout of our ARGB
// pixels with the alpha byte ignored, so they upload unchanged and copy to a window of
// that format without conversion.
Uint32 OpaqueFormat(SDL_Renderer* renderer, bool software) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (software && window && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888) return SDL_PIXELFORMAT_RGB888;
    return SDL_PIXELFORMAT_ARGB8888;
}

bool StartsWith(const std::string& s, const char* prefix, std::string& rest) {
    size_t n = std::char_traits<char>::length(prefix);
    if (s.compare(0, n, prefix) != 0) return false;
    rest = s.substr(n);
    return true;
}

std::string SizeKey(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Pixel edges of a rectangle centred on (cx, cy), rounded so neighbours meet without gaps.
SDL_Rect SnappedRect(float cx, float cy, float w, float h) {
    int x0 = static_cast<int>(std::lround(cx - w * 0.5f)), x1 = static_cast<int>(std::lround(cx + w * 0.5f));
    int y0 = static_cast<int>(std::lround(cy - h * 0.5f)), y1 = static_cast<int>(std::lround(cy + h * 0.5f));
    return {x0, y0, x1 - x0, y1 - y0};
}

float Wrap01(float v) { return v - std::floor(v); }

bool IsPlain(const std::string& texture) { return texture.empty() || texture == "shape:rect"; }

}  // namespace

std::string SdlPainter::Tint::Key() const {
    char buf[12];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", r, g, b, bakedAlpha);
    return buf;
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, SdlFonts& fonts)
    : renderer_(renderer),
      text_(fonts),
      software_(IsSoftware(renderer)),
      opaqueFormat_(OpaqueFormat(renderer, software_)),
      backdrop_(renderer, opaqueFormat_) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
}

// The software renderer blends a constant alpha over an opaque texture quickly, but
// texels with their own alpha only in slow generic code once alpha modulation is on.
// So there translucency is applied while copying for opaque pictures (fills, patterns)
// and baked into the pixels of the others, in the same steps for both, so that the
// baked corners of a translucent rounded rectangle match its copied straight parts.
SdlPainter::Tint SdlPainter::TintOf(const Color& color, bool opaquePicture) const {
    Tint t{DrawLayout::ToByte(color.r), DrawLayout::ToByte(color.g), DrawLayout::ToByte(color.b),
           DrawLayout::ToByte(color.a)};
    const int alpha =
        !software_ || t.a >= 255 ? t.a : std::clamp((t.a + kAlphaStep / 2) / kAlphaStep * kAlphaStep, kAlphaStep, 255);
    const bool bake = software_ && !opaquePicture;
    t.bakedAlpha = bake ? alpha : 255;
    t.drawAlpha = bake ? 255 : alpha;
    return t;
}

void SdlPainter::Draw(const DrawList& list) {
    int screenW = 0, screenH = 0;
    SDL_GetRendererOutputSize(renderer_, &screenW, &screenH);
    textures_.SetBudget(CacheBudget::Textures(screenW, screenH));
    // Bold text is chosen against the screen the game laid out, which is the output
    // except for a frame or two after a resize.
    const int layoutH = list.screenHeight > 0 ? list.screenHeight : screenH;
    std::vector<PixelBox> bounds;
    bounds.reserve(list.items.size());
    for (const DrawItem& item : list.items) bounds.push_back(BoundsOf(item, layoutH));

    const CoveredRows opaqueRows = OpaqueRows(list.items, screenW);
    const Frame frame{list, bounds, !software_ || !opaqueRows.Covers(0, screenH), layoutH, opaqueRows};
    const PixelBox screen{0, 0, screenW, screenH};
    const bool sameScreen = software_ && lastValid_ && lastSize_ == PixelSize{screenW, screenH} &&
                            last_.screenHeight == list.screenHeight && last_.clearColor == list.clearColor;
    const std::vector<PixelBox> boxes =
        sameScreen ? FrameDiff::Changed(last_.items, lastBounds_, list.items, bounds, screenW, screenH)
                   : std::vector<PixelBox>{screen};
    const std::vector<BackdropBand> bands =
        software_ ? UpdateBackdrop(frame, {screenW, screenH}) : std::vector<BackdropBand>{};
    for (const PixelBox& box : boxes) {
        if (bands.empty()) DrawRegion(frame, box, box == screen);
        for (const BackdropBand& band : bands)
            if (band.box.Overlaps(box)) DrawBand(frame, band, band.box.Intersected(box));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);

    if (software_) {
        last_ = list;
        lastBounds_ = std::move(bounds);
        lastSize_ = {screenW, screenH};
        lastValid_ = true;
    }
    textures_.EndFrame();
    glyphBases_.EndFrame();
}

// Redraws everything inside `box`: the clear, then every item reaching into it, in order.
void SdlPainter::DrawRegion(const Frame& frame, const PixelBox& box, bool whole) {
    SetClip(box, whole);
    if (frame.clear) Clear(frame.list.clearColor, whole);
    for (size_t i = 0; i < frame.list.items.size(); ++i)
        if (frame.bounds[i].Overlaps(box)) DrawOne(frame.list.items[i], frame.layoutH);
}

// Redraws `area` of one band: the backdrop's pixels, or the clear where the band has
// no backdrop, then the items over it.
void SdlPainter::DrawBand(const Frame& frame, const BackdropBand& band, const PixelBox& area) {
    SetClip(area, false);
    if (!band.under.empty()) backdrop_.CopyTo(clip_);
    else if (frame.clear) Clear(frame.list.clearColor, false);
    for (int i : band.over)
        if (frame.bounds[static_cast<size_t>(i)].Overlaps(area))
            DrawOne(frame.list.items[static_cast<size_t>(i)], frame.layoutH);
}

void SdlPainter::SetClip(const PixelBox& box, bool whole) {
    clip_ = {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    SDL_RenderSetClipRect(renderer_, whole ? nullptr : &clip_);
}

void SdlPainter::Clear(const Color& color, bool whole) {
    const Tint tint = TintOf(Color(color.r, color.g, color.b, 1), true);
    if (software_) {
        FillRect(clip_, tint);  // a copy of solid tiles beats the software renderer's own fill
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(tint.r), static_cast<Uint8>(tint.g),
                           static_cast<Uint8>(tint.b), 255);
    // RenderClear ignores the clip rectangle; a fill keeps to it.
    if (whole) SDL_RenderClear(renderer_);
    else SDL_RenderFillRect(renderer_, &clip_);
}

// Works out which items have settled, and draws anew each band of the backdrop whose
// items under it changed. Returns the bands, or none when there can be no backdrop.
std::vector<BackdropBand> SdlPainter::UpdateBackdrop(const Frame& frame, PixelSize screen) {
    const std::vector<DrawItem>& items = frame.list.items;
    ages_ = BackdropPlan::Ages(FrameDiff::Matches(last_.items, lastBounds_, items, frame.bounds), ages_);
    std::vector<BackdropBand> bands = BackdropPlan::Bands(ages_, frame.bounds, screen.width, screen.height);
    // Until an item has settled, every band draws its items over the clear, which is
    // what the plain redraw does: the screen-sized picture waits until it is needed
    // (the first frame has enough to make).
    const bool anyUnder =
        std::any_of(bands.begin(), bands.end(), [](const BackdropBand& b) { return !b.under.empty(); });
    if (!anyUnder) return bands;
    if (!backdrop_.Prepare(screen, bands.size())) return {};
    std::vector<uint64_t> looks;
    looks.reserve(items.size());
    for (const DrawItem& item : items) looks.push_back(FrameDiff::LookHash(item));
    bool drawing = false;
    for (size_t k = 0; k < bands.size(); ++k) {
        const BackdropBand& band = bands[k];
        if (band.under.empty()) continue;
        const bool clearShows = frame.clear && !frame.opaqueRows.Covers(band.box.y0, band.box.y1);
        const uint64_t key = BandKey(frame, band, looks, clearShows);
        if (backdrop_.Shows(k, key)) continue;
        if (!drawing && !(drawing = backdrop_.Begin())) return {};
        SetClip(band.box, false);
        Clear(frame.list.clearColor, false);  // what shows in any gap the items under leave
        for (int i : band.under) DrawOne(items[static_cast<size_t>(i)], frame.layoutH);
        backdrop_.Remember(k, key);
    }
    if (drawing) backdrop_.End();
    return bands;
}

// A fingerprint of what a band of the backdrop shows: its items under, the layout they
// were placed for, and the clear colour if that shows in the band.
uint64_t SdlPainter::BandKey(const Frame& frame, const BackdropBand& band, const std::vector<uint64_t>& looks,
                             bool clearShows) {
    uint64_t h = static_cast<uint64_t>(frame.layoutH);
    if (clearShows) {
        const Color& c = frame.list.clearColor;
        FrameDiff::MixHash(h, static_cast<uint64_t>(DrawLayout::ToByte(c.r) << 16 | DrawLayout::ToByte(c.g) << 8 |
                                                    DrawLayout::ToByte(c.b)));
    }
    for (int i : band.under) FrameDiff::MixHash(h, looks[static_cast<size_t>(i)]);
    return h | 1;  // 0 stands for a band never drawn
}

void SdlPainter::ForgetTextures() {
    textures_.Clear();
    backdrop_.Forget();
    lastValid_ = false;
}

void SdlPainter::DrawOne(const DrawItem& item, int screenHeight) {
    if (item.kind == DrawKind::Text) DrawText(item, screenHeight);
    else DrawQuad(item);
}

// The pixels an item may touch, a little generously: cached sizes are rounded to
// buckets and smooth edges reach half a pixel out. Empty for items that draw nothing.
PixelBox SdlPainter::BoundsOf(const DrawItem& item, int screenHeight) {
    constexpr int kMargin = 3;
    if (DrawLayout::ToByte(item.color.a) == 0) return {};
    float cx = item.x, cy = item.y, halfW = item.width * 0.5f, halfH = item.height * 0.5f;
    if (item.kind == DrawKind::Text) {
        const CachedTexture* t = TextTexture(item, screenHeight);
        if (!t || !t->texture) return {};
        SDL_FPoint topLeft = TextTopLeft(item, *t);
        halfW = t->width * 0.5f, halfH = t->height * 0.5f;
        if (item.rotation != 0) {
            // Rotated text turns about the item's centre: take the circle its far corner sweeps.
            float dx = std::max(std::fabs(topLeft.x - cx), std::fabs(topLeft.x + t->width - cx));
            float dy = std::max(std::fabs(topLeft.y - cy), std::fabs(topLeft.y + t->height - cy));
            halfW = halfH = std::hypot(dx, dy);
        } else {
            cx = topLeft.x + halfW, cy = topLeft.y + halfH;
        }
    } else if (item.width <= 0 || item.height <= 0) {
        return {};
    } else if (item.rotation != 0) {
        const float rad = item.rotation * 3.14159265f / 180.0f, c = std::fabs(std::cos(rad)),
                    s = std::fabs(std::sin(rad));
        const float w = halfW * c + halfH * s, h = halfW * s + halfH * c;
        halfW = w, halfH = h;
    }
    return {static_cast<int>(std::floor(cx - halfW)) - kMargin, static_cast<int>(std::floor(cy - halfH)) - kMargin,
            static_cast<int>(std::ceil(cx + halfW)) + kMargin, static_cast<int>(std::ceil(cy + halfH)) + kMargin};
}

// The rows that opaque, screen-wide, unrotated rectangles (walls, floors, a counter)
// hide, so the clear colour cannot show there.
CoveredRows SdlPainter::OpaqueRows(const std::vector<DrawItem>& items, int screenW) {
    CoveredRows rows;
    for (const DrawItem& item : items) {
        std::string rest;
        bool opaqueLook =
            IsPlain(item.texture) || (StartsWith(item.texture, "pattern:", rest) && ShapeRaster::IsPattern(rest));
        if (item.kind != DrawKind::Quad || item.rotation != 0 || DrawLayout::ToByte(item.color.a) != 255 || !opaqueLook)
            continue;
        SDL_Rect r = SnappedRect(item.x, item.y, item.width, item.height);
        if (r.x <= 0 && r.x + r.w >= screenW) rows.Add(r.y, r.y + r.h);
    }
    return rows;
}

void SdlPainter::DrawQuad(const DrawItem& item) {
    if (item.width <= 0 || item.height <= 0) return;
    std::string rest;
    if (IsPlain(item.texture)) {
        DrawRect(item);
    } else if (StartsWith(item.texture, "shape:", rest) && (rest == "circle" || rest == "round")) {
        if (rest == "round" && software_ && item.rotation == 0) DrawRoundedSlices(item);
        else DrawShape(item, rest);
    } else if (StartsWith(item.texture, "glyph:", rest)) {
        DrawGlyph(item, rest);
    } else if (StartsWith(item.texture, "pattern:", rest) && ShapeRaster::IsPattern(rest)) {
        DrawPattern(item, rest);
    } else {
        WarnUnknownTexture(item);
        DrawRect(item);
    }
}

void SdlPainter::DrawRect(const DrawItem& item) {
    if (item.rotation == 0) FillRect(SnappedRect(item.x, item.y, item.width, item.height), TintOf(item.color, true));
    else DrawShape(item, "rect");
}

void SdlPainter::FillRect(const SDL_Rect& rect, const Tint& tint) {
    if (rect.w <= 0 || rect.h <= 0) return;
    if (!software_) {
        SDL_SetRenderDrawBlendMode(renderer_, tint.drawAlpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(tint.r), static_cast<Uint8>(tint.g),
                               static_cast<Uint8>(tint.b), static_cast<Uint8>(tint.drawAlpha));
        SDL_RenderFillRect(renderer_, &rect);
        return;
    }
    // The software renderer blends a fill in slow generic code, and even its opaque
    // fills cost more than copies; copies of one solid tile per colour take the fast
    // paths instead (rows copied whole, or a constant alpha blended).
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &clip_, &area)) return;
    const CachedTexture* tile = SolidTile(tint, area.w, area.h);
    if (!tile->texture) return;
    PrepareCopy(*tile, tint.drawAlpha);
    for (int y = area.y; y < area.y + area.h; y += tile->height)
        for (int x = area.x; x < area.x + area.w; x += tile->width) {
            const SDL_Rect src{0, 0, std::min(tile->width, area.x + area.w - x),
                               std::min(tile->height, area.y + area.h - y)};
            const SDL_Rect dst{x, y, src.w, src.h};
            SDL_RenderCopy(renderer_, tile->texture.get(), &src, &dst);
        }
}

// Most fills are small (a button's rim, a counter's edge): a tile only as large as
// the fill, in powers of two up to kSolidTile, makes far less texture for a frame
// full of colours than one full-size tile each.
const SdlPainter::CachedTexture* SdlPainter::SolidTile(const Tint& tint, int width, int height) {
    auto side = [](int needed) {
        int s = 8;
        while (s < needed && s < kSolidTile) s *= 2;
        return s;
    };
    const int w = side(width), h = side(height);
    const std::string key = "f|" + tint.Key() + "|" + SizeKey(w, h);
    if (const CachedTexture* t = Find(key)) return t;
    return Upload(key, PixelImage(w, h, tint.Baked()), false, AlphaOf(tint.Baked()) == 255);
}

void SdlPainter::DrawShape(const DrawItem& item, const std::string& shape) {
    const Tint tint = TintOf(item.color, false);
    const int w = DrawLayout::SizeBucket(item.width), h = DrawLayout::SizeBucket(item.height);
    const std::string key = "s|" + shape + "|" + SizeKey(w, h) + "|" + tint.Key();
    const CachedTexture* t = Find(key);
    if (!t) {
        PixelImage img = shape == "circle"  ? ShapeRaster::Circle(w, h, tint.Baked())
                         : shape == "round" ? ShapeRaster::RoundedRect(w, h, tint.Baked())
                                            : ShapeRaster::RimmedRect(w, h, tint.Baked());
        t = Upload(key, std::move(img));
    }
    const float rim = shape == "rect" ? 2.0f : 0.0f;
    Blit(*t, item.x, item.y, item.width + rim, item.height + rim, item.rotation, tint.drawAlpha);
}

// A rounded rectangle as three filled rectangles (a cross) and four corners cut from
// one cached circle: only the corners blend, however large the panel.
void SdlPainter::DrawRoundedSlices(const DrawItem& item) {
    const SDL_Rect r = SnappedRect(item.x, item.y, item.width, item.height);
    const int radius = static_cast<int>(std::lround(std::min(r.w, r.h) * ShapeRaster::kCornerShare));
    const Tint fill = TintOf(item.color, true);
    if (radius < 1) {
        FillRect(r, fill);
        return;
    }
    const int d = radius * 2;
    const Tint tint = TintOf(item.color, false);
    const std::string key = "s|circle|" + SizeKey(d, d) + "|" + tint.Key();
    const CachedTexture* corner = Find(key);
    if (!corner) corner = Upload(key, ShapeRaster::Circle(d, d, tint.Baked()));
    FillRect({r.x + radius, r.y, r.w - d, r.h}, fill);
    FillRect({r.x, r.y + radius, radius, r.h - d}, fill);
    FillRect({r.x + r.w - radius, r.y + radius, radius, r.h - d}, fill);
    if (!corner->texture) return;
    PrepareCopy(*corner, 255);
    for (int cy = 0; cy < 2; ++cy)
        for (int cx = 0; cx < 2; ++cx) {
            SDL_Rect src{cx * radius, cy * radius, radius, radius};
            SDL_Rect dst{cx ? r.x + r.w - radius : r.x, cy ? r.y + r.h - radius : r.y, radius, radius};
            SDL_RenderCopy(renderer_, corner->texture.get(), &src, &dst);
        }
}

const PixelImage& SdlPainter::GlyphBase(const std::string& glyph) {
    if (const PixelImage* base = glyphBases_.Find(glyph)) return *base;
    PixelImage base = text_.Glyph(glyph);
    size_t bytes = base.pixels.size() * sizeof(Argb) + 64;
    return glyphBases_.Insert(glyph, std::move(base), bytes);
}

void SdlPainter::DrawGlyph(const DrawItem& item, const std::string& glyph) {
    const Tint tint = TintOf(item.color, false);
    const PixelImage& base = GlyphBase(glyph);
    if (base.Empty()) return;
    PixelSize fit = DrawLayout::FitInside({base.width, base.height}, item.width, item.height);
    if (fit.width <= 0) return;
    const int w = DrawLayout::SizeBucket(static_cast<float>(fit.width));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(fit.height) * w / fit.width)));
    const std::string key = "g|" + SizeKey(w, h) + "|" + tint.Key() + "|" + glyph;
    const CachedTexture* t = Find(key);
    if (!t) {
        PixelImage img = ImageOps::Resample(base, w, h);
        ImageOps::Tint(img, tint.r, tint.g, tint.b);
        ImageOps::ScaleAlpha(img, tint.bakedAlpha);
        t = Upload(key, std::move(img), true);
    }
    Blit(*t, item.x, item.y, static_cast<float>(fit.width), static_cast<float>(fit.height), item.rotation,
         tint.drawAlpha);
}

void SdlPainter::DrawPattern(const DrawItem& item, const std::string& name) {
    const Tint tint = TintOf(item.color, true);
    // Made at the exact pixel size, so a screen-wide background tiles the screen exactly.
    const SDL_Rect area = SnappedRect(item.x, item.y, item.width, item.height);
    if (area.w <= 0 || area.h <= 0) return;
    // Stripes are the same in every row, so unturned they need only a band of rows,
    // stacked down the item; a scroll up or down shows the same pixels.
    const bool band = name == "stripes" && item.rotation == 0 && area.h > kStripeRows;
    const int texH = band ? kStripeRows : area.h;
    const std::string key = "p|" + name + "|" + SizeKey(area.w, texH) + "|" + tint.Key();
    const CachedTexture* t = Find(key);
    if (!t)
        t = Upload(key, ShapeRaster::Pattern(name, area.w, texH, MakeArgb(255, tint.r, tint.g, tint.b)), false, true);
    if (!t->texture) return;
    if (item.rotation != 0) {
        Blit(*t, item.x, item.y, item.width, item.height, item.rotation, tint.drawAlpha);
        return;
    }
    PrepareCopy(*t, tint.drawAlpha);
    // Scrolling shifts where the texture starts; the part pushed past one edge comes
    // back in at the other, so the item is covered by up to four pieces. Texture v
    // runs up the screen, so a positive y offset moves the pattern down.
    const int ox = static_cast<int>(std::lround(Wrap01(item.textureOffset.x) * t->width)) % t->width;
    const int oy = band ? 0 : static_cast<int>(std::lround(Wrap01(-item.textureOffset.y) * t->height)) % t->height;
    const int xs[3] = {ox, t->width, t->width + ox}, ys[3] = {oy, t->height, t->height + oy};
    for (int top = 0; top < area.h; top += t->height)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                const int srcW = xs[i + 1] - xs[i], srcH = std::min(ys[j + 1] - ys[j], area.h - top);
                if (srcW <= 0 || srcH <= 0) continue;
                SDL_Rect src{xs[i] % t->width, ys[j] % t->height, srcW, srcH};
                SDL_Rect dst{area.x + xs[i] - ox, area.y + top + ys[j] - oy, srcW, srcH};
                SDL_RenderCopy(renderer_, t->texture.get(), &src, &dst);
            }
}

const SdlPainter::CachedTexture* SdlPainter::TextTexture(const DrawItem& item, int screenHeight) {
    const int lineHeight = static_cast<int>(std::lround(item.height));
    if (item.text.empty() || lineHeight <= 0) return nullptr;
    const Tint tint = TintOf(item.color, false);
    const bool bold = lineHeight >= kBoldShare * screenHeight;
    const int boxWidth = static_cast<int>(std::lround(std::max(0.0f, item.width)));
    const std::string key = "t|" + std::to_string(lineHeight) + "|" + std::to_string(boxWidth) + "|" +
                            std::to_string(static_cast<int>(item.align)) + (bold ? "b|" : "r|") + tint.Key() + "|" +
                            item.text;
    if (const CachedTexture* t = Find(key)) return t;
    PixelImage img = text_.Block(item.text, lineHeight, MakeArgb(255, tint.r, tint.g, tint.b), bold, item.align,
                                 static_cast<float>(boxWidth));
    ImageOps::ScaleAlpha(img, tint.bakedAlpha);
    return Upload(key, std::move(img));
}

// Text sits in its box by alignment and is centred on the item's y, on whole pixels.
SDL_FPoint SdlPainter::TextTopLeft(const DrawItem& item, const CachedTexture& t) const {
    const float boxWidth = std::round(std::max(0.0f, item.width));
    return {std::round(DrawLayout::AlignedLeft(item.align, item.x, boxWidth, static_cast<float>(t.width))),
            std::round(item.y - t.height * 0.5f)};
}

void SdlPainter::DrawText(const DrawItem& item, int screenHeight) {
    const CachedTexture* t = TextTexture(item, screenHeight);
    if (!t || !t->texture) return;
    const SDL_FPoint topLeft = TextTopLeft(item, *t);
    PrepareCopy(*t, TintOf(item.color, false).drawAlpha);
    SDL_FRect dst{topLeft.x, topLeft.y, static_cast<float>(t->width), static_cast<float>(t->height)};
    if (item.rotation == 0) {
        SDL_RenderCopyF(renderer_, t->texture.get(), nullptr, &dst);
        return;
    }
    // Rotated text turns about the item's centre, not the text's own.
    SDL_FPoint pivot{item.x - topLeft.x, item.y - topLeft.y};
    SDL_RenderCopyExF(renderer_, t->texture.get(), nullptr, &dst, -item.rotation, &pivot, SDL_FLIP_NONE);
}

void SdlPainter::PrepareCopy(const CachedTexture& t, int alpha) {
    SDL_SetTextureAlphaMod(t.texture.get(), static_cast<Uint8>(alpha));
    SDL_SetTextureBlendMode(t.texture.get(), t.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlPainter::Blit(const CachedTexture& t, float x, float y, float w, float h, float rotation, int alpha) {
    if (!t.texture) return;
    PrepareCopy(t, alpha);
    SDL_FRect dst;
    if (!software_) {
        const float sx = w / t.fullWidth, sy = h / t.fullHeight;
        dst = {x - w * 0.5f + t.left * sx, y - h * 0.5f + t.top * sy, t.width * sx, t.height * sy};
    } else {
        // Whole pixels and the texture's own size keep the software renderer on its unscaled copy.
        dst = {std::round(x - t.fullWidth * 0.5f) + t.left, std::round(y - t.fullHeight * 0.5f) + t.top,
               static_cast<float>(t.width), static_cast<float>(t.height)};
    }
    if (rotation == 0) {
        SDL_RenderCopyF(renderer_, t.texture.get(), nullptr, &dst);
        return;
    }
    // DrawItem angles are counter-clockwise on screen; SDL turns clockwise. The pivot
    // is the item's centre, which a trimmed texture no longer has as its own.
    SDL_FPoint pivot{x - dst.x, y - dst.y};
    SDL_RenderCopyExF(renderer_, t.texture.get(), nullptr, &dst, -rotation, &pivot, SDL_FLIP_NONE);
}

const SdlPainter::CachedTexture* SdlPainter::Upload(const std::string& key, PixelImage image, bool trim, bool opaque) {
    CachedTexture cached;
    cached.fullWidth = image.width;
    cached.fullHeight = image.height;
    if (trim && software_) {
        ImageOps::Box box = ImageOps::VisibleBox(image);
        if (box.width != image.width || box.height != image.height) image = ImageOps::Crop(image, box);
        cached.left = box.x;
        cached.top = box.y;
    }
    // An empty entry remembers that there is nothing to draw, so the string is not laid out every frame.
    if (image.Empty()) return &textures_.Insert(key, std::move(cached), 64);
    if (maxTextureSize_ > 0 && (image.width > maxTextureSize_ || image.height > maxTextureSize_)) {
        PixelSize fit = DrawLayout::FitInside({image.width, image.height}, static_cast<float>(maxTextureSize_),
                                              static_cast<float>(maxTextureSize_));
        image = ImageOps::Resample(image, fit.width, fit.height);
    }
    cached.opaque = opaque || image.Opaque();
    const Uint32 format = cached.opaque ? opaqueFormat_ : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    cached.texture.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!cached.texture) {
        std::fprintf(stderr, "Could not make a %dx%d texture (SDL: %s)\n", image.width, image.height, SDL_GetError());
        return &textures_.Insert(key, CachedTexture{}, 64);
    }
    SDL_UpdateTexture(cached.texture.get(), nullptr, image.pixels.data(), image.width * static_cast<int>(sizeof(Argb)));
    SDL_SetTextureScaleMode(cached.texture.get(), SDL_ScaleModeLinear);
    cached.width = image.width;
    cached.height = image.height;
    const size_t bytes = image.pixels.size() * sizeof(Argb);
    return &textures_.Insert(key, std::move(cached), bytes);
}

void SdlPainter::WarnUnknownTexture(const DrawItem& item) {
    if (!warned_.insert(item.texture).second) return;
    std::fprintf(stderr, "Unknown texture \"%s\" on object \"%s\": drawn as a plain rectangle\n", item.texture.c_str(),
                 item.objectName.c_str());
}
