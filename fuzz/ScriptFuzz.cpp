// The automation script on any bytes, run against a small scene with a camera,
// a collider and a text label: a bad line must end the run with a message,
// never a crash. A run is held to a few hundred frames (then it reads as a
// closed window) so a long wait costs nothing. Lines naming files to write
// are left out: a fuzzer must not write where its input says.
#include <cstdint>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "fuzz/FuzzScratch.h"
#include "platform/core/World.h"
#include "platform/scene_io/SceneFileError.h"
#include "platform/scene_io/SceneManager.h"

namespace {
constexpr int kFramesPerInput = 300;

class CappedHost : public FrameHost {
public:
    explicit CappedHost(World& world) : world_(world) {}
    bool RunFrame(PointerTracker& tracker) override {
        if (++frames_ > kFramesPerInput) return false;
        world_.SetPointer(tracker.NextFrame());
        world_.Step(1.0f / 60);
        return true;
    }
    bool Screenshot(const std::string&, std::string& error) override {
        error = "no window";
        return false;
    }

private:
    World& world_;
    int frames_ = 0;
};

bool WritesFiles(const std::string& text) {
    return text.find("dump-scene") != std::string::npos || text.find("screenshot") != std::string::npos;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (WritesFiles(text)) return -1;
    Boot boot;
    boot.sceneFiles = {{"Basic", BISTRO_TEST_FIXTURES "/runner/Basic.json"}};
    std::unique_ptr<Engine> engine = fuzz::StartGameEngine(boot);
    SceneManager::LoadNow("Basic");
    CappedHost host(engine->world());
    PointerTracker tracker;
    ScriptRunner runner(host, tracker);
    std::istringstream script(text);
    runner.Run(script, "fuzz.script", ScriptRunner::kLargestScript);
    return 0;
}
