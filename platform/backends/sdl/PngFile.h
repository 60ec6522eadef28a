#pragma once
// PNG files, through libpng: screenshots go out this way, and tests read them
// back to check what a player would see.
#include <string>

#include "platform/backends/sdl/RgbaPicture.h"

class PngFile {
public:
    // Writes `picture` to `path`. On failure returns false with `error` naming the
    // file and the reason.
    static bool Save(const std::string& path, const RgbaPicture& picture, std::string& error);

    // Reads `path` into `out`, whatever the file's own pixel layout. On failure
    // returns false with `error` naming the file and the reason.
    static bool Load(const std::string& path, RgbaPicture& out, std::string& error);
};
