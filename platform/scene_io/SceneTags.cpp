/*
 * Keeps the tag list in the current Engine's state, starting from two built-in tags. Loaders test
 * names against it, and adding a known tag again changes nothing.
 */
#include "platform/scene_io/SceneTags.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"

namespace {
struct TagList {
    std::vector<std::string> tags{"Untagged", "MainCamera"};
};

std::vector<std::string>& Tags() { return Engine::Current().State<TagList>().tags; }
}  // namespace

void SceneTags::Register(const std::string& tag) {
    if (!IsKnown(tag)) Tags().push_back(tag);
}

bool SceneTags::IsKnown(const std::string& tag) {
    // Matching is exact, so "maincamera" does not match "MainCamera".
    const std::vector<std::string>& tags = Tags();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::string SceneTags::KnownList() {
    std::string out;
    for (const std::string& tag : Tags()) out += (out.empty() ? "" : ", ") + tag;
    return out;
}
