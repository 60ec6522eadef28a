/*
 * Moves RGBA pixels between memory and PNG files through a png_image that each call sets up
 * afresh. Saving checks the picture's size before libpng sees it; loading reads the header first,
 * sizes a buffer from it, then decodes. Failures from libpng share one message format built from
 * the image's own text.
 */
#include "platform/backends/sdl/PngFile.h"

#include <png.h>

#include <cstring>

namespace {
// libpng's simplified interface: it reads any PNG (palette, grey, 16-bit, with
// or without alpha) straight into 8-bit RGBA, and writes RGBA as it is.
png_image FreshImage() {
    png_image image;
    // libpng requires the structure zeroed with its version set before the first call, which also
    // leaves the message empty until something fails.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    return image;
}

bool Fail(std::string& error, const std::string& path, const std::string& why, const png_image& image) {
    error = "Cannot " + why + " " + path + " (" + (image.message[0] ? image.message : "no reason given") + ")";
    return false;
}
}  // namespace

bool PngFile::Save(const std::string& path, const RgbaPicture& picture, std::string& error) {
    // libpng gets only a pointer and a stride, so a short buffer would be read past its end; a 2x3
    // picture must hold exactly 24 bytes.
    const size_t expected = static_cast<size_t>(picture.width) * picture.height * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != expected) {
        error = "Cannot write " + path + ": " + std::to_string(picture.rgba.size()) + " bytes of pixels for a " +
                std::to_string(picture.width) + "x" + std::to_string(picture.height) + " picture";
        return false;
    }
    png_image image = FreshImage();
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, picture.rgba.data(), picture.width * 4, nullptr))
        return Fail(error, path, "write", image);
    return true;
}

bool PngFile::Load(const std::string& path, RgbaPicture& out, std::string& error) {
    png_image image = FreshImage();
    if (!png_image_begin_read_from_file(&image, path.c_str())) return Fail(error, path, "read", image);
    // Set between the two read calls: the header's format is replaced by RGBA, and PNG_IMAGE_SIZE
    // below depends on it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return Fail(error, path, "read", image);
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    // The caller's picture is touched only after decoding succeeded, so a failed load leaves it as
    // it was.
    out.rgba = std::move(rgba);
    return true;
}
