/*
 * Opens three system typefaces from mapped files and turns runs of a single font into pixel images
 * or widths. Text is drawn by SDL_ttf at the point size that gives the wanted line height, with
 * one open font per size. Emoji are drawn at the font's one strike, or loaded from the strike
 * cache, and then resampled to the line height. Open has to succeed before anything is measured or
 * drawn, since it also takes the font heights that the scaling divides by.
 */
#include "platform/backends/sdl/SdlFonts.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "platform/backends/sdl/ImageOps.h"
#include "platform/core/CacheFiles.h"

namespace {

const char* PackageFor(const char* path) {
    return std::string(path).find("/noto/") != std::string::npos ? "fonts-noto-color-emoji" : "fonts-dejavu-core";
}

// SDL reads the mapped bytes in place, so `file` must stay open as long as the font does. The 1
// hands the SDL_RWops to SDL_ttf, which frees it with the font.
TTF_Font* OpenFromMemory(const MappedFile& file, int size) {
    return TTF_OpenFontRW(SDL_RWFromConstMem(file.Data(), static_cast<int>(file.Size())), 1, size);
}

bool OpenFont(const char* path, int size, MappedFile& file, FontHandle& font, std::string& error) {
    // Checked first so that a missing file leads to advice to install the package, and one that is
    // there but will not open to advice to reinstall it.
    if (access(path, R_OK) != 0) {
        error = std::string("Font file ") + path + " not found: install the Debian package " + PackageFor(path);
        return false;
    }
    std::string why;
    if (file.Open(path, why)) font.reset(OpenFromMemory(file, size));
    else why = "(" + why + ")";
    if (!font) {
        // An empty `why` means the mapping raised no complaint, so the reason is SDL_ttf's.
        if (why.empty()) why = std::string("(SDL_ttf: ") + TTF_GetError() + ")";
        error = std::string("Font file ") + path + " could not be opened " + why + ": reinstall the Debian package " +
                PackageFor(path);
        return false;
    }
    return true;
}

// Copies an SDL surface into a PixelImage, converting to ARGB8888 when needed.
PixelImage ToImage(SDL_Surface* surface) {
    // A failed render arrives here as null and becomes an empty image, so callers need no check of
    // their own.
    if (!surface) return {};
    // Owns the converted copy until the function returns, because `surface` may point to it from
    // here on.
    SurfaceHandle converted;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return {};
        surface = converted.get();
    }
    PixelImage img(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found by pitch, as SDL may pad them: a row 5 pixels wide holds 20 bytes of
        // pixels but can take up more.
        const auto* row =
            reinterpret_cast<const Argb*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        std::copy(row, row + surface->w, img.pixels.begin() + static_cast<size_t>(y) * surface->w);
    }
    SDL_UnlockSurface(surface);
    return img;
}

}  // namespace

bool SdlFonts::Open(std::string& error) {
    // SDL_ttf counts its starts, so it is started only when not yet running; the single TTF_Quit
    // in Close then matches.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("The font renderer could not start (SDL_ttf: ") + TTF_GetError() + ")";
        return false;
    }
    // Stops at the first typeface that fails, so `error` names that one, and Close undoes those
    // already open.
    if (!OpenFont(kEmojiPath, kEmojiStrike, emojiFile_, emoji_, error) ||
        !OpenFont(kTextPath, 100, textFile_, text_, error) || !OpenFont(kBoldPath, 100, boldFile_, bold_, error)) {
        Close();
        return false;
    }
    strikes_ = StrikeCache(StrikeCache::FolderFor(UserCacheFolder(), kEmojiPath));
    // Failure here is not an error: RenderEmojiStrike falls back to the usual emoji font.
    emojiSingle_.reset(OpenFromMemory(emojiFile_, kEmojiStrike));
    if (emojiSingle_) TTF_SetFontHinting(emojiSingle_.get(), TTF_HINTING_LIGHT);
    // The text font is open at 100 points, so a height of 117 means 1.17 pixels per point, and
    // TextFont then answers a 28 pixel line with 24 points. The lower bound keeps that division
    // away from zero.
    heightPerPoint_ = std::max(0.5f, TTF_FontHeight(text_.get()) / 100.0f);
    emojiLineHeight_ = std::max(1, TTF_FontHeight(emoji_.get()));
    return true;
}

void SdlFonts::Close() {
    textSizes_.clear();
    boldSizes_.clear();
    emoji_.reset();
    emojiSingle_.reset();
    text_.reset();
    bold_.reset();
    emojiFile_.Close();
    textFile_.Close();
    boldFile_.Close();
    // Comes after the fonts are closed, since they need the library running. The check lets Close
    // be called twice.
    if (TTF_WasInit()) TTF_Quit();
}

bool SdlFonts::EmojiHas(char32_t cp) const { return emoji_ && TTF_GlyphIsProvided32(emoji_.get(), cp); }
bool SdlFonts::TextHas(char32_t cp) const { return text_ && TTF_GlyphIsProvided32(text_.get(), cp); }
// The returned function keeps a pointer to this object and must not outlive it.
GlyphRuns::Provides SdlFonts::EmojiProvides() const {
    return [this](char32_t cp) { return EmojiHas(cp); };
}
GlyphRuns::Provides SdlFonts::TextProvides() const {
    return [this](char32_t cp) { return TextHas(cp); };
}

TTF_Font* SdlFonts::TextFont(int lineHeight, bool bold) {
    const int points = std::max(1, static_cast<int>(std::lround(lineHeight / heightPerPoint_)));
    std::map<int, FontHandle>& sizes = bold ? boldSizes_ : textSizes_;
    if (auto found = sizes.find(points); found != sizes.end()) return found->second.get();
    // This closes every font of that weight, so a pointer from an earlier call may be dead after
    // the next one: use it at once and do not keep it.
    if (sizes.size() >= kMaxSizes) sizes.clear();
    FontHandle font(OpenFromMemory(bold ? boldFile_ : textFile_, points));
    if (!font) {
        // Cannot happen once the typeface opened at all; the shared font still draws.
        TTF_Font* shared = bold ? bold_.get() : text_.get();
        TTF_SetFontSize(shared, points);
        return shared;
    }
    return sizes.emplace(points, std::move(font)).first->second.get();
}

PixelImage SdlFonts::RenderEmojiStrike(const std::string& text) {
    PixelImage img;
    if (strikes_.Load(text, img)) return img;
    TTF_Font* font = emojiSingle_ && GlyphRuns::Clusters(text) == 1 ? emojiSingle_.get() : emoji_.get();
    SurfaceHandle surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    img = ToImage(surface.get());
    // FreeType hands colour bitmaps over premultiplied, and SDL_ttf passes them on as they are.
    ImageOps::Unpremultiply(img);
    // Stored with the alpha already divided out, so a strike loaded from the cache is returned as
    // it is.
    strikes_.Store(text, img);
    return img;
}

PixelImage SdlFonts::RenderRun(const TextRun& run, int lineHeight, Argb color, bool bold) {
    if (run.text.empty() || lineHeight <= 0) return {};
    if (run.emoji) {
        PixelImage strike = RenderEmojiStrike(run.text);
        if (strike.Empty()) return {};
        // Keeps the strike's proportions: 136 by 128 at a line height of 32 becomes 34 wide.
        int width = std::max(1, static_cast<int>(std::lround(strike.width * lineHeight / float(strike.height))));
        return ImageOps::Resample(strike, width, lineHeight);
    }
    // The alpha in `color` is ignored and text is drawn opaque; SdlPainter applies translucency
    // afterwards.
    SDL_Color c{static_cast<Uint8>(RedOf(color)), static_cast<Uint8>(GreenOf(color)), static_cast<Uint8>(BlueOf(color)),
                255};
    SurfaceHandle surface(TTF_RenderUTF8_Blended(TextFont(lineHeight, bold), run.text.c_str(), c));
    return ToImage(surface.get());
}

float SdlFonts::MeasureRun(const TextRun& run, int lineHeight, bool bold) {
    if (run.text.empty() || lineHeight <= 0) return 0;
    int w = 0, h = 0;
    if (run.emoji) {
        if (TTF_SizeUTF8(emoji_.get(), run.text.c_str(), &w, &h) != 0 || h <= 0) return 0;
        // Scales the width at strike size without rounding: 272 at a line height of 128 measures
        // 68 at 32.
        return w * lineHeight / static_cast<float>(emojiLineHeight_);
    }
    // Measures with the very font RenderRun draws with, so hinting at that size is counted in.
    if (TTF_SizeUTF8(TextFont(lineHeight, bold), run.text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}
