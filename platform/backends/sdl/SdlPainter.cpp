#include "platform/backends/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/backends/sdl/DrawLayout.h"
#include "platform/backends/sdl/ImageOps.h"
#include "platform/backends/sdl/ShapeRaster.h"

namespace {

bool StartsWith(const std::string& s, const char* prefix, std::string& rest) {
    size_t n = std::char_traits<char>::length(prefix);
    if (s.compare(0, n, prefix) != 0) return false;
    rest = s.substr(n);
    return true;
}

std::string SizeKey(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Pixel edges of a span centred on `centre`, rounded so neighbours meet without gaps.
SDL_Rect SnappedRect(float cx, float cy, float w, float h) {
    int x0 = static_cast<int>(std::lround(cx - w * 0.5f)), x1 = static_cast<int>(std::lround(cx + w * 0.5f));
    int y0 = static_cast<int>(std::lround(cy - h * 0.5f)), y1 = static_cast<int>(std::lround(cy + h * 0.5f));
    return {x0, y0, x1 - x0, y1 - y0};
}

float Wrap01(float v) { return v - std::floor(v); }

}  // namespace

std::string SdlPainter::Rgb::Key() const {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", r, g, b);
    return buf;
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), text_(fonts) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        exactSizes_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
    }
}

void SdlPainter::Draw(const DrawList& list) {
    int screenW = list.screenWidth, screenH = list.screenHeight;
    if (screenW <= 0 || screenH <= 0) SDL_GetRendererOutputSize(renderer_, &screenW, &screenH);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, DrawLayout::ToByte(list.clearColor.r), DrawLayout::ToByte(list.clearColor.g),
                           DrawLayout::ToByte(list.clearColor.b), 255);
    SDL_RenderClear(renderer_);
    for (const DrawItem& item : list.items) {
        if (DrawLayout::ToByte(item.color.a) == 0) continue;
        // Items wholly off screen cost nothing; a rotated one may reach its diagonal.
        float reach = item.rotation != 0 ? std::hypot(item.width, item.height) * 0.5f
                                         : std::max(item.width, item.height) * 0.5f;
        if (item.kind == DrawKind::Quad && (item.x + reach < 0 || item.x - reach > screenW ||
                                            item.y + reach < 0 || item.y - reach > screenH))
            continue;
        if (item.kind == DrawKind::Text) DrawText(item, screenH);
        else DrawQuad(item);
    }
    textures_.EndFrame();
    glyphBases_.EndFrame();
}

void SdlPainter::DrawQuad(const DrawItem& item) {
    if (item.width <= 0 || item.height <= 0) return;
    const Rgb color{DrawLayout::ToByte(item.color.r), DrawLayout::ToByte(item.color.g),
                    DrawLayout::ToByte(item.color.b), DrawLayout::ToByte(item.color.a)};
    std::string rest;
    if (item.texture.empty() || item.texture == "shape:rect") {
        if (item.rotation == 0) FillRect(item, color);
        else DrawShape(item, "rect", color);
    } else if (StartsWith(item.texture, "shape:", rest) && (rest == "circle" || rest == "round")) {
        DrawShape(item, rest, color);
    } else if (StartsWith(item.texture, "glyph:", rest)) {
        DrawGlyph(item, rest, color);
    } else if (StartsWith(item.texture, "pattern:", rest) && ShapeRaster::IsPattern(rest)) {
        DrawPattern(item, rest, color);
    } else {
        WarnUnknownTexture(item);
        if (item.rotation == 0) FillRect(item, color);
        else DrawShape(item, "rect", color);
    }
}

void SdlPainter::FillRect(const DrawItem& item, const Rgb& color) {
    SDL_Rect r = SnappedRect(item.x, item.y, item.width, item.height);
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &r);
}

void SdlPainter::DrawShape(const DrawItem& item, const std::string& shape, const Rgb& color) {
    const int w = DrawLayout::SizeBucket(item.width), h = DrawLayout::SizeBucket(item.height);
    const std::string key = "s|" + shape + "|" + SizeKey(w, h) + "|" + color.Key();
    const CachedTexture* t = textures_.Find(key);
    if (!t) {
        PixelImage img = shape == "circle"  ? ShapeRaster::Circle(w, h, color.Opaque())
                         : shape == "round" ? ShapeRaster::RoundedRect(w, h, color.Opaque())
                                            : PixelImage(w, h, color.Opaque());
        t = Upload(key, std::move(img));
    }
    Blit(*t, item.x, item.y, item.width, item.height, item.rotation, color.a);
}

const PixelImage& SdlPainter::GlyphBase(const std::string& glyph) {
    if (const PixelImage* base = glyphBases_.Find(glyph)) return *base;
    PixelImage base = text_.Glyph(glyph);
    size_t bytes = base.pixels.size() * sizeof(Argb) + 64;
    return glyphBases_.Insert(glyph, std::move(base), bytes);
}

void SdlPainter::DrawGlyph(const DrawItem& item, const std::string& glyph, const Rgb& color) {
    const PixelImage& base = GlyphBase(glyph);
    if (base.Empty()) return;
    PixelSize fit = DrawLayout::FitInside({base.width, base.height}, item.width, item.height);
    if (fit.width <= 0) return;
    const int w = DrawLayout::SizeBucket(static_cast<float>(fit.width));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(fit.height) * w / fit.width)));
    const std::string key = "g|" + SizeKey(w, h) + "|" + color.Key() + "|" + glyph;
    const CachedTexture* t = textures_.Find(key);
    if (!t) {
        PixelImage img = ImageOps::Resample(base, w, h);
        ImageOps::Tint(img, color.r, color.g, color.b);
        t = Upload(key, std::move(img));
    }
    Blit(*t, item.x, item.y, static_cast<float>(fit.width), static_cast<float>(fit.height), item.rotation, color.a);
}

void SdlPainter::DrawPattern(const DrawItem& item, const std::string& name, const Rgb& color) {
    const int w = DrawLayout::SizeBucket(item.width), h = DrawLayout::SizeBucket(item.height);
    const std::string key = "p|" + name + "|" + SizeKey(w, h) + "|" + color.Key();
    const CachedTexture* t = textures_.Find(key);
    if (!t) t = Upload(key, ShapeRaster::Pattern(name, w, h, color.Opaque()));
    if (!t->texture) return;
    if (item.rotation != 0) {
        Blit(*t, item.x, item.y, item.width, item.height, item.rotation, color.a);
        return;
    }
    SDL_SetTextureAlphaMod(t->texture.get(), static_cast<Uint8>(color.a));
    SDL_SetTextureBlendMode(t->texture.get(), t->opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Scrolling shifts where the texture starts; the part pushed past one edge comes
    // back in at the other, so the item is covered by up to four pieces. Texture v
    // runs up the screen, so a positive y offset moves the pattern down.
    const int ox = static_cast<int>(std::lround(Wrap01(item.textureOffset.x) * t->width)) % t->width;
    const int oy = static_cast<int>(std::lround(Wrap01(-item.textureOffset.y) * t->height)) % t->height;
    const SDL_Rect area = exactSizes_ ? SnappedRect(item.x, item.y, item.width, item.height)
                                      : SnappedRect(item.x, item.y, static_cast<float>(w), static_cast<float>(h));
    const float sx = static_cast<float>(area.w) / t->width, sy = static_cast<float>(area.h) / t->height;
    const int xs[3] = {ox, t->width, t->width + ox}, ys[3] = {oy, t->height, t->height + oy};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            int srcX = xs[i] % t->width, srcY = ys[j] % t->height;
            int srcW = xs[i + 1] - xs[i], srcH = ys[j + 1] - ys[j];
            if (srcW <= 0 || srcH <= 0) continue;
            SDL_Rect src{srcX, srcY, srcW, srcH};
            int dx0 = static_cast<int>(std::lround((xs[i] - ox) * sx)), dx1 = static_cast<int>(std::lround((xs[i + 1] - ox) * sx));
            int dy0 = static_cast<int>(std::lround((ys[j] - oy) * sy)), dy1 = static_cast<int>(std::lround((ys[j + 1] - oy) * sy));
            SDL_Rect dst{area.x + dx0, area.y + dy0, dx1 - dx0, dy1 - dy0};
            SDL_RenderCopy(renderer_, t->texture.get(), &src, &dst);
        }
}

void SdlPainter::DrawText(const DrawItem& item, int screenHeight) {
    const int lineHeight = static_cast<int>(std::lround(item.height));
    if (item.text.empty() || lineHeight <= 0) return;
    const Rgb color{DrawLayout::ToByte(item.color.r), DrawLayout::ToByte(item.color.g),
                    DrawLayout::ToByte(item.color.b), DrawLayout::ToByte(item.color.a)};
    const bool bold = lineHeight >= kBoldShare * screenHeight;
    const int boxWidth = static_cast<int>(std::lround(std::max(0.0f, item.width)));
    const std::string key = "t|" + std::to_string(lineHeight) + "|" + std::to_string(boxWidth) + "|" +
                            std::to_string(static_cast<int>(item.align)) + (bold ? "b|" : "r|") + color.Key() + "|" +
                            item.text;
    const CachedTexture* t = textures_.Find(key);
    if (!t) {
        t = Upload(key, text_.Block(item.text, lineHeight, color.Opaque(), bold, item.align, static_cast<float>(boxWidth)));
    }
    if (!t->texture) return;
    const float left = DrawLayout::AlignedLeft(item.align, item.x, static_cast<float>(boxWidth), static_cast<float>(t->width));
    const float centreX = std::round(left) + t->width * 0.5f;
    if (item.rotation == 0) {
        Blit(*t, centreX, item.y, static_cast<float>(t->width), static_cast<float>(t->height), 0, color.a);
        return;
    }
    // Rotated text turns about the item's centre, not the text's own.
    SDL_SetTextureAlphaMod(t->texture.get(), static_cast<Uint8>(color.a));
    SDL_SetTextureBlendMode(t->texture.get(), SDL_BLENDMODE_BLEND);
    SDL_FRect dst{std::round(left), std::round(item.y - t->height * 0.5f), static_cast<float>(t->width),
                  static_cast<float>(t->height)};
    SDL_FPoint pivot{item.x - dst.x, item.y - dst.y};
    SDL_RenderCopyExF(renderer_, t->texture.get(), nullptr, &dst, -item.rotation, &pivot, SDL_FLIP_NONE);
}

void SdlPainter::Blit(const CachedTexture& t, float x, float y, float w, float h, float rotation, int alpha) {
    SDL_Texture* tex = t.texture.get();
    if (!tex) return;
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(alpha));
    SDL_SetTextureBlendMode(tex, t.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_FRect dst;
    if (exactSizes_) {
        dst = {x - w * 0.5f, y - h * 0.5f, w, h};
    } else {
        // Whole pixels and the texture's own size keep the software renderer on its fast unscaled copy.
        dst = {std::round(x - t.width * 0.5f), std::round(y - t.height * 0.5f), static_cast<float>(t.width),
               static_cast<float>(t.height)};
    }
    // DrawItem angles are counter-clockwise on screen; SDL turns clockwise.
    if (rotation == 0) SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    else SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -rotation, nullptr, SDL_FLIP_NONE);
}

const SdlPainter::CachedTexture* SdlPainter::Upload(const std::string& key, PixelImage image) {
    if (image.Empty()) {
        // Remember that there is nothing to draw, so the string is not laid out again every frame.
        return &textures_.Insert(key, CachedTexture{}, 64);
    }
    if (maxTextureSize_ > 0 && (image.width > maxTextureSize_ || image.height > maxTextureSize_)) {
        PixelSize fit = DrawLayout::FitInside({image.width, image.height}, static_cast<float>(maxTextureSize_),
                                              static_cast<float>(maxTextureSize_));
        image = ImageOps::Resample(image, fit.width, fit.height);
    }
    TextureHandle texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture) {
        std::fprintf(stderr, "Could not make a %dx%d texture (SDL: %s)\n", image.width, image.height, SDL_GetError());
        return &textures_.Insert(key, CachedTexture{}, 64);
    }
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * static_cast<int>(sizeof(Argb)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    CachedTexture cached{std::move(texture), image.width, image.height, image.Opaque()};
    size_t bytes = image.pixels.size() * sizeof(Argb);
    return &textures_.Insert(key, std::move(cached), bytes);
}

void SdlPainter::WarnUnknownTexture(const DrawItem& item) {
    if (!warned_.insert(item.texture).second) return;
    std::fprintf(stderr, "Unknown texture \"%s\" on object \"%s\": drawn as a plain rectangle\n", item.texture.c_str(),
                 item.objectName.c_str());
}
