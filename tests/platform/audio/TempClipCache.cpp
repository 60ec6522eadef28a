// Tests never write the player's own clip cache: before any test runs, the test
// process's cache home is a folder of its own, made only if a clip is stored and
// removed when the run ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {
class TempCacheHome : public ::testing::Environment {
public:
    TempCacheHome() {
        folder_ = (std::filesystem::temp_directory_path() / ("bistro-test-cache-" + std::to_string(getpid()))).string();
        setenv("XDG_CACHE_HOME", folder_.c_str(), 1);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
};

// Made at start-up rather than in main(): the test binary's main is gtest's own.
[[maybe_unused]] ::testing::Environment* const g_cacheHome = ::testing::AddGlobalTestEnvironment(new TempCacheHome);
}  // namespace
