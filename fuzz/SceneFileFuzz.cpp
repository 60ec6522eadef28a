// The scene-file loader on any bytes: a file that cannot be used must end in
// one SceneFileError, never a crash, a hang or a leak, and leave nothing of
// itself in the world. Parts named in "include" come from the game's assets.
// A file the loader takes is then opened as a scene of the game is (handlers
// checked, Awake, Start) and played for a second.
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzScratch.h"
#include "platform/core/World.h"
#include "platform/scene_io/SceneFileError.h"
#include "platform/scene_io/SceneFileLoader.h"
#include "platform/scene_io/SceneManager.h"

namespace {
constexpr int kFramesPlayed = 60;

void Play(const std::string& path) {
    Boot boot;
    boot.sceneFiles = {{"Fuzzed", path}};
    std::unique_ptr<Engine> engine = fuzz::StartGameEngine(boot);
    try {
        SceneManager::LoadNow("Fuzzed");
        for (int i = 0; i < kFramesPlayed; ++i) engine->world().Step(1.0f / 60);
    } catch (const SceneFileError&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::ScratchFolder() + "/scene.json";
    fuzz::WriteFile(path, data, size);
    std::unique_ptr<Engine> engine = fuzz::StartGameEngine();
    const size_t before = engine->world().AllObjects().size();
    try {
        SceneFileLoader::LoadScene(path);
    } catch (const SceneFileError&) {
        // A refused file takes back every object it made.
        if (engine->world().AllObjects().size() != before) std::abort();
        return 0;
    }
    engine.reset();
    Play(path);
    return 0;
}
