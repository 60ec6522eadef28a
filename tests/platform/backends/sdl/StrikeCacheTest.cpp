// Emoji strikes kept on disk: what is stored comes back pixel for pixel, anything
// else in the folder is a miss, and a changed font file gets a folder of its own.
#include "platform/backends/sdl/StrikeCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test works in a folder of its own under the system's temp directory, named after the test
// and wiped on both sides of it, so a strike left by one test can't turn another's expected miss
// into a hit.
class StrikeCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = (fs::temp_directory_path() /
                ("bistro-strike-cache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                   .string();
        // Clears what a run that stopped before TearDown left behind; a folder that isn't there is
        // no error. The root itself is not made here, so a test that writes straight into it has
        // to create it first.
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    static PixelImage Picture() {
        PixelImage p(3, 2);
        // Multiplication binds tighter than the or: pixel 0 is 0x81020304, pixel 1 is 0x82040608.
        // All six differ, so swapped pixels or channels would show up in the comparison.
        for (size_t i = 0; i < p.pixels.size(); ++i) p.pixels[i] = 0x01020304u * static_cast<Argb>(i + 1) | 0x80000000u;
        return p;
    }
    std::string root;
};

TEST_F(StrikeCacheTest, GivesBackWhatWasStoredUnderTheSameText) {
    const StrikeCache cache(root + "/font");
    PixelImage read;
    EXPECT_FALSE(cache.Load("🍔", read));
    cache.Store("🍔", Picture());
    ASSERT_TRUE(cache.Load("🍔", read));
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.pixels, Picture().pixels);
    // Another text, even one that starts the same, is another entry.
    EXPECT_FALSE(cache.Load("🍔🍔", read));
    // 0xF0 is the first of the burger's four UTF-8 bytes, so a bare prefix of a stored text has to
    // miss as well.
    EXPECT_FALSE(cache.Load("\xF0", read));
}

TEST_F(StrikeCacheTest, ADamagedFileIsAMissAndLeavesThePictureAlone) {
    const StrikeCache cache(root + "/font");
    cache.Store("🍞", Picture());
    std::string path;
    for (const auto& entry : fs::directory_iterator(cache.Folder())) path = entry.path().string();
    ASSERT_FALSE(path.empty());
    const auto full = fs::file_size(path);
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    // "PNG?" is written through a stream opened for both reading and writing, which keeps the rest
    // of the file: the length stays right and only the first four bytes differ.
    const std::vector<Case> cases = {
        {"cut short", [&] { fs::resize_file(path, full - 1); }},
        {"too long", [&] { std::ofstream(path, std::ios::app | std::ios::binary) << 'x'; }},
        {"another format", [&] { std::fstream(path, std::ios::in | std::ios::out | std::ios::binary) << "PNG?"; }},
        {"empty", [&] { std::ofstream(path, std::ios::trunc); }},
    };
    for (const Case& c : cases) {
        // Every case starts from an intact file. Without this, the byte added by "too long" would
        // bring the file cut short before it back to its full length.
        cache.Store("🍞", Picture());
        c.damage();
        // A 1x1 picture differs in size from the stored 3x2 one, so a Load that fails after
        // setting the width is caught.
        PixelImage read(1, 1, 0xFFFFFFFFu);
        EXPECT_FALSE(cache.Load("🍞", read)) << c.what;
        EXPECT_EQ(read.width, 1) << c.what;
    }
}

TEST_F(StrikeCacheTest, AnOffCacheStoresNothing) {
    const StrikeCache off;
    EXPECT_FALSE(off.On());
    off.Store("🍔", Picture());
    PixelImage read;
    EXPECT_FALSE(off.Load("🍔", read));
    EXPECT_EQ(StrikeCache::FolderFor(root, root + "/no-such-font.ttf"), "");
    EXPECT_EQ(StrikeCache::FolderFor("", "/etc/hostname"), "");
}

TEST_F(StrikeCacheTest, AChangedFontFileGetsAFolderOfItsOwn) {
    fs::create_directories(root);
    const std::string font = root + "/Emoji.ttf";
    std::ofstream(font) << "one";
    const std::string first = StrikeCache::FolderFor(root, font);
    // rfind with position 0 matches only at the start. The 3 agrees with the three bytes of "one";
    // "longer" has six, so the name changes even if both writes get the same file time.
    EXPECT_EQ(first.rfind(root + "/Emoji-3-", 0), 0u) << first;
    EXPECT_EQ(StrikeCache::FolderFor(root, font), first);
    std::ofstream(font) << "longer";
    EXPECT_NE(StrikeCache::FolderFor(root, font), first);
}

}  // namespace
