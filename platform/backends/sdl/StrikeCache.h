#pragma once
// Emoji pictures at the emoji font's own strike, kept on disk between runs. The
// font stores each emoji as a PNG; decoding them was the largest part of the first
// frame, and the picture for a given font file never changes. So each strike is
// written once, raw, and later runs read it back instead of decoding it again.
//
// The folder is named after the font file's size and modification time, so an
// updated font gets a fresh folder. The cache only ever saves work: a folder that
// cannot be made or a file that cannot be read simply means decoding as before.
#include <string>

#include "platform/backends/sdl/PixelImage.h"

class StrikeCache {
public:
    // Off: never finds anything and stores nothing.
    StrikeCache() = default;
    // Keeps strikes in `folder` (made when the first one is stored).
    explicit StrikeCache(std::string folder) : folder_(std::move(folder)) {}

    // The folder for strikes of the font at `fontPath` under `root`; "" when the
    // font cannot be looked at.
    static std::string FolderFor(const std::string& root, const std::string& fontPath);
    bool On() const { return !folder_.empty(); }
    // The strike stored for `text`; false (and `out` untouched) when there is none.
    bool Load(const std::string& text, PixelImage& out) const;
    void Store(const std::string& text, const PixelImage& picture) const;
    const std::string& Folder() const { return folder_; }

private:
    std::string PathFor(const std::string& text) const;

    std::string folder_;
};
