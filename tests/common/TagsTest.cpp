// The list of tags the game knows is the list its scene and template files use:
// a tag added to a file without joining the list (or misspelt) shows up here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "common/Tags.h"

namespace {
namespace fs = std::filesystem;

// Every tag a scene or template file names.
std::set<std::string> TagsIn(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    static const std::regex tag(R"re("tag"\s*:\s*"([^"]*)")re");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), tag); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    return found;
}

bool Known(const std::string& tag) {
    return std::any_of(Tags::kAll.begin(), Tags::kAll.end(), [&](const char* t) { return tag == t; });
}
}  // namespace

TEST(Tags, EveryTagInTheSceneAndTemplateFilesIsKnown) {
    int files = 0;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(BISTRO_ASSETS_DIR) / folder)) {
            if (entry.path().extension() != ".json") continue;
            ++files;
            for (const std::string& tag : TagsIn(entry.path()))
                EXPECT_TRUE(Known(tag)) << entry.path().filename().string() << " names the unknown tag \"" << tag
                                        << "\"";
        }
    }
    EXPECT_GT(files, 0) << "no scene or template files under " << BISTRO_ASSETS_DIR;
}

TEST(Tags, TheListNamesEachTagOnce) {
    std::set<std::string> unique(Tags::kAll.begin(), Tags::kAll.end());
    EXPECT_EQ(unique.size(), Tags::kAll.size());
    EXPECT_TRUE(unique.count(Tags::kUntagged)) << "objects without a tag must load";
}
