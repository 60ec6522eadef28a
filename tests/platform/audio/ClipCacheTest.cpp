// The clip cache: a clip is made once and read back after; a file that is
// missing, made for another version or damaged is made again and repaired.
#include <ostream>
#include "platform/audio/ClipCache.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

constexpr uint32_t kVersion = 3;

// A thousand different values from 0 to 0.999, so a lost, moved or altered sample shows when the
// lists are compared. Each call builds the same floats, which makes exact equality a fair test.
AudioClip Ramp() {
    AudioClip clip;
    clip.name = "ramp";
    for (int i = 0; i < 1000; ++i) clip.samples.push_back(static_cast<float>(i) / 1000.0f);
    return clip;
}

class ClipCacheTest : public ::testing::Test {
protected:
    ClipCacheTest() {
        // mkdtemp writes the unique name over the six X's, so the pattern must be a writable array
        // and not a literal. Each test gets a folder of its own.
        char pattern[] = "/tmp/bistro-clip-cache-XXXXXX";
        folder = mkdtemp(pattern);
    }
    ~ClipCacheTest() override { fs::remove_all(folder); }

    // The clip through the cache; `made` counts the times the recipe had to run.
    AudioClip Get(uint32_t version = kVersion) {
        return cache().LoadOrMake("ramp", version, [this] {
            ++made;
            return Ramp();
        });
    }
    // A new cache object for each call, so a later hit does not lean on state kept in an earlier
    // object. Its folder does not exist yet when a test starts; storing the first clip has to
    // create it.
    ClipCache cache() const { return ClipCache(folder + "/bistro-rush"); }
    std::string File() const { return cache().PathOf("ramp"); }

    std::string folder;
    int made = 0;
};

TEST_F(ClipCacheTest, AMissingClipIsMadeOnceAndReadBackAfter) {
    EXPECT_EQ(Get().samples, Ramp().samples);
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(fs::exists(File()));
    AudioClip again = Get();
    EXPECT_EQ(made, 1) << "read from the file, not made again";
    EXPECT_EQ(again.samples, Ramp().samples);
    EXPECT_EQ(again.name, "ramp");
}

TEST_F(ClipCacheTest, AClipOfAnotherVersionIsMadeAgainAndStoredForThisOne) {
    // The path depends on the clip's name and not on its version, so this older clip sits in the
    // very file the next call reads, and is replaced there.
    Get(kVersion - 1);
    ASSERT_EQ(made, 1);
    Get();
    EXPECT_EQ(made, 2) << "a stale file is not played";
    Get();
    EXPECT_EQ(made, 2) << "the new version was stored";
}

// Each way a file can be damaged, from a byte in the middle of the samples to a
// header that claims more than there is.
struct Damage {
    const char* what;
    void (*apply)(const std::string& file);
};
// GoogleTest finds this overload by the argument's type and prints the case's words in place of
// its raw bytes.
void PrintTo(const Damage& c, std::ostream* os) { *os << c.what; }

void FlipASampleByte(const std::string& file) {
    // Opening for both reading and writing keeps the contents; writing alone would empty the file
    // first.
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
    f.put('\x7f');
}
// The header is left as it was, so it now promises more samples than the file holds.
void Truncate(const std::string& file) { fs::resize_file(file, fs::file_size(file) - 8); }
void Lengthen(const std::string& file) { std::ofstream(file, std::ios::binary | std::ios::app) << "tail"; }
// Five bytes end inside the header, well before the sample count at offset 24.
void CutToAFewBytes(const std::string& file) { fs::resize_file(file, 5); }
void Garble(const std::string& file) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, '\xff');
}
void HugeCount(const std::string& file) {
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(24);  // the sample count, after magic, format, version, rate and checksum
    // This is 2^61 - 1. Times 4 bytes a sample it is 2^63 - 4, which still fits in 64 bits, so the
    // count must be checked against the file's real size; looking for a wrapped product would not
    // catch it.
    const uint64_t huge = ~uint64_t{0} / 8;
    f.write(reinterpret_cast<const char*>(&huge), sizeof huge);
}

class DamagedClipFile : public ClipCacheTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedClipFile, IsMadeAgainNeverPlayedAndRepaired) {
    Get();
    GetParam().apply(File());
    AudioClip clip;
    // Load is asked directly first, to show that the file itself is refused. The next Get then
    // runs the recipe a second time and stores the result, and the last one reads it back, leaving
    // the count at 2.
    EXPECT_FALSE(cache().Load("ramp", kVersion, clip)) << GetParam().what;
    EXPECT_EQ(Get().samples, Ramp().samples) << GetParam().what;
    EXPECT_EQ(made, 2) << GetParam().what;
    Get();
    EXPECT_EQ(made, 2) << GetParam().what << ": the file was written anew";
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedClipFile,
                         ::testing::Values(Damage{"a flipped sample byte", FlipASampleByte},
                                           Damage{"a truncated file", Truncate},
                                           Damage{"bytes after the samples", Lengthen},
                                           Damage{"a few bytes only", CutToAFewBytes}, Damage{"garbage", Garble},
                                           Damage{"a huge sample count", HugeCount}),
                         [](const auto& info) {
                             // GoogleTest allows no spaces in a test name, so only letters and
                             // digits are kept: "a huge sample count" becomes "ahugesamplecount".
                             // The names must stay different from one another after that.
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST_F(ClipCacheTest, AFolderThatCannotBeWrittenStillGivesTheClip) {
    // A plain file on the folder's path blocks the store even for root, whom a read-only folder
    // would not stop.
    std::ofstream(folder + "/bistro-rush") << "a file where the folder should be";
    EXPECT_EQ(Get().samples, Ramp().samples);
    EXPECT_EQ(Get().samples, Ramp().samples);
    EXPECT_EQ(made, 2) << "nothing could be stored, so it is made each time";
}

TEST(ClipCacheFolder, FollowsXdgCacheHomeElseHome) {
    // The environment belongs to the whole process, and other tests depend on the cache home set
    // at start-up. The values are copied into strings because later setenv calls may invalidate
    // what getenv returned.
    const std::string saved = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_CACHE_HOME", "/tmp/somewhere", 1);
    EXPECT_EQ(ClipCache::DefaultFolder(), "/tmp/somewhere/bistro-rush");
    // The cache home wins while it is set, so it has to go before HOME can decide the folder.
    unsetenv("XDG_CACHE_HOME");
    setenv("HOME", "/tmp/home-of-someone", 1);
    EXPECT_EQ(ClipCache::DefaultFolder(), "/tmp/home-of-someone/.cache/bistro-rush");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CACHE_HOME", saved.c_str(), 1);
}
}  // namespace
