/*
 * Moves pictures between packed RGBA bytes and PNG files by way of SDL surfaces, which their
 * owning pointers free on every return path. Saving lends the caller's pixels to a surface;
 * loading decodes the file, converts it to RGBA byte order and copies it out.
 */
#include "platform/backends/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace {
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The result is always false, so a caller can report and leave in one statement.
bool Fail(std::string& error, const std::string& path, const std::string& why) {
    error = "Cannot " + why + " " + path + " (SDL: " + SDL_GetError() + ")";
    return false;
}
}  // namespace

bool PngFile::Save(const std::string& path, const RgbaPicture& picture, std::string& error) {
    // Widened before multiplying, so the product is not computed in int; a 2x3 picture needs 24
    // bytes.
    const size_t expected = static_cast<size_t>(picture.width) * picture.height * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != expected) {
        error = "Cannot write " + path + ": " + std::to_string(picture.rgba.size()) + " bytes of pixels for a " +
                std::to_string(picture.width) + "x" + std::to_string(picture.height) + " picture";
        return false;
    }
    // SDL only reads through the surface here, so lending it the const pixels is safe.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                                       picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return Fail(error, path, "write");
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) return Fail(error, path, "write");
    return true;
}

bool PngFile::Load(const std::string& path, RgbaPicture& out, std::string& error) {
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) return Fail(error, path, "read");
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return Fail(error, path, "read");
    // `out` is first touched here, so a failed load leaves it as it was.
    out.width = rgba->w;
    out.height = rgba->h;
    const size_t row = static_cast<size_t>(out.width) * 4;
    out.rgba.resize(row * out.height);
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // SDL may pad surface rows, making pitch larger than width * 4, so rows are copied one at a
    // time.
    for (int y = 0; y < out.height; ++y) std::memcpy(&out.rgba[y * row], pixels + y * rgba->pitch, row);
    return true;
}
