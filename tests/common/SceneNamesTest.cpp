// The scenes the game names are the scene files it ships: a file added without
// joining the list (or a name without its file) shows up here.
#include "common/SceneNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {
namespace fs = std::filesystem;

TEST(SceneNames, EachSceneFileIsNamedOnceAndEachNameHasItsFile) {
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(fs::path(BISTRO_ASSETS_DIR) / "scenes"))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.insert(entry.path().stem().string());
    const std::set<std::string> named(SceneNames::kAll.begin(), SceneNames::kAll.end());
    EXPECT_EQ(named.size(), SceneNames::kAll.size()) << "a scene is named twice";
    EXPECT_EQ(named, files);
}

}  // namespace
