// A template file on any bytes, loaded and then copied the way the game makes
// customers and plates: a bad file ends in one SceneFileError; a good one gives
// copies whose references point into themselves. The game's own templates sit
// next to it, so a fuzzed template may refer to them.
#include <cstdint>
#include <filesystem>

#include "fuzz/FuzzScratch.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene_io/SceneFileError.h"
#include "platform/scene_io/Templates.h"

namespace {
std::string AssetsCopy() {
    const std::filesystem::path root = fuzz::ScratchFolder() + "/assets";
    const std::filesystem::path game = BISTRO_ASSETS_DIR;
    std::filesystem::create_directories(root / "templates");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(game / "templates"))
        std::filesystem::create_symlink(entry.path(), root / "templates" / entry.path().filename(), error);
    std::filesystem::create_symlink(game / "materials.json", root / "materials.json", error);
    return root.string();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string root = AssetsCopy();
    fuzz::WriteFile(root + "/templates/FuzzTemplate.json", data, size);
    Boot boot;
    boot.assetsRoot = root;
    std::unique_ptr<Engine> engine = fuzz::StartGameEngine(boot);
    try {
        GameObject* original = Templates::Get("FuzzTemplate");
        GameObject* first = Instantiate(original, {1, 2, 0});
        GameObject* second = Instantiate(first);
        Destroy(first);
        Instantiate(second, {-1, 0, 0}, {0, 0, 90});
        engine->world().Step(1.0f / 60);
    } catch (const SceneFileError&) {
    }
    return 0;
}
