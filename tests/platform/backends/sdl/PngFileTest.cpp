// Screenshots leave the game as PNG files and tests read them back: both ways
// must keep every pixel, and a failure must name the file.
#include "platform/backends/sdl/PngFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace {
// Builds a picture by asking rgbaAt once per pixel, row by row from the top. The value is packed
// with red in the highest byte and alpha in the lowest, so 0x11223344 is stored as the bytes 11 22
// 33 44, and rgba ends up width * height * 4 bytes long.
RgbaPicture Picture(int width, int height, const std::function<uint32_t(int, int)>& rgbaAt) {
    RgbaPicture p;
    p.width = width;
    p.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t v = rgbaAt(x, y);
            p.rgba.insert(p.rgba.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
        }
    return p;
}

// Only composes a path; nothing is created. The same name gives the same path on each call, so
// every test uses a name of its own.
std::string TempPng(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("bistro-png-file-" + name + ".png")).string();
}

TEST(PngFileTest, ReadsBackTheSamePixels) {
    std::mt19937 rng(7);
    struct Case {
        const char* name;
        int width, height;
        std::function<uint32_t(int, int)> pixel;
    };
    // The noise case draws from the shared rng, so asking it again would give other pixels: the
    // picture is built once and kept for the comparison. The gradient stays within a byte, at most
    // 63 * 4 = 252 and 47 * 5 = 235.
    const std::vector<Case> cases = {
        {"single", 1, 1, [](int, int) { return 0x11223344u; }},
        // Every byte differs, alpha included: any swapped channel shows.
        {"noise", 37, 29, [&](int, int) { return static_cast<uint32_t>(rng()); }},
        {"gradient", 64, 48, [](int x, int y) { return uint32_t(x * 4) << 24 | uint32_t(y * 5) << 16 | 0x80FFu; }},
        {"tall", 1, 300, [](int, int y) { return y % 5 == 0 ? 0xFFFFFFFFu : 0u; }},
    };
    for (const Case& c : cases) {
        const RgbaPicture written = Picture(c.width, c.height, c.pixel);
        const std::string path = TempPng(std::string("round-trip-") + c.name);
        std::string error;
        ASSERT_TRUE(PngFile::Save(path, written, error)) << c.name << ": " << error;
        RgbaPicture read;
        ASSERT_TRUE(PngFile::Load(path, read, error)) << c.name << ": " << error;
        std::remove(path.c_str());
        EXPECT_EQ(read.width, c.width) << c.name;
        EXPECT_EQ(read.height, c.height) << c.name;
        EXPECT_TRUE(read.rgba == written.rgba) << c.name;
    }
}

TEST(PngFileTest, SaveNamesThePathAndTheSizeOnFailure) {
    const RgbaPicture picture = Picture(2, 2, [](int x, int y) { return (x + y) % 2 ? 0xFFFFFFFFu : 0x000000FFu; });
    std::string error;
    const std::string missing = "/nonexistent-dir-for-bistro/shot.png";
    EXPECT_FALSE(PngFile::Save(missing, picture, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;

    // The 16 bytes of a 2x2 picture now claim to be 3x2, which would need 24.
    RgbaPicture wrongSize = picture;
    wrongSize.width = 3;
    const std::string path = TempPng("wrong-size");
    EXPECT_FALSE(PngFile::Save(path, wrongSize, error));
    EXPECT_NE(error.find("3x2"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(PngFileTest, LoadNamesThePathOfAFileThatIsNoPicture) {
    const std::string path = TempPng("not-a-picture");
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(path) << "plain text, no picture";
    RgbaPicture read;
    std::string error;
    EXPECT_FALSE(PngFile::Load(path, read, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    std::remove(path.c_str());

    const std::string missing = TempPng("never-written");
    EXPECT_FALSE(PngFile::Load(missing, read, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
}
}  // namespace
