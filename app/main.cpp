// The game binary: the desktop game in a window, or the headless automation runner.
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>

#include "app/BackendChoice.h"
#include "app/DesktopRun.h"
#include "app/FirstScene.h"
#include "app/GameLoop.h"
#include "app/GameRegistry.h"
#include "app/InvariantCheck.h"
#include "app/Options.h"
#include "app/PrefText.h"
#include "app/Recorder.h"
#include "app/RunOutputs.h"
#include "app/ScriptRunner.h"
#include "platform/EngineComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStoreOpener.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene_io/SceneManager.h"

namespace {
constexpr int kBadArguments = 2;

// What the store says at open goes to standard error at once; `messages`
// keeps it for the game's log.
std::unique_ptr<PrefStore> OpenStore(const Options& o, std::vector<std::string>& messages) {
    std::string path = o.prefsPath.empty() ? (o.headless ? ":memory:" : DefaultPrefStorePath()) : o.prefsPath;
    std::unique_ptr<PrefStore> store = OpenPrefStore(path, messages);
    for (const std::string& m : messages) std::cerr << m << "\n";
    return store;
}

std::vector<std::pair<std::string, std::string>> SceneFiles(const Options& o) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& entry : o.sceneFiles) {
        size_t eq = entry.find('=');
        files.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
    }
    return files;
}

// Runs `run`; a rule of the game broken in a checked run (GameLoop::CheckInvariants)
// is the run's status.
int StatusOfChecked(const std::function<int()>& run) {
    try {
        return run();
    } catch (const BrokenInvariant& broken) {
        std::cout.flush();
        std::cerr << broken.what() << "\n";
        return kBrokenInvariantStatus;
    }
}

// Runs the script (if any) and the extra seconds; returns the exit status.
int Play(const Options& o, FrameHost& host, PointerTracker& tracker, Recorder* recorder) {
    ScriptRunner runner(host, tracker);
    runner.RecordTo(recorder);
    const int status = o.script.empty() ? 0 : runner.RunFile(o.script);
    if (status == 0) runner.Frames(static_cast<int>(std::lround(o.seconds * 60)));
    return status;
}

// The start-up choices of this run, from its options.
Boot BootFor(const Options& o, PrefStore* store, AudioDevice* audio, VibrationMotor* motor) {
    Boot boot;
    boot.screenWidth = o.screenWidth;
    boot.screenHeight = o.screenHeight;
    boot.seed = o.seed;
    boot.shuffleTicks = o.shuffleTicks;
    boot.prefs = store;
    boot.audio = audio;
    boot.vibration = motor;
    boot.sceneFiles = SceneFiles(o);
    boot.registerGame = RegisterGame;
    return boot;
}

// The recording's first line, once the screen size is known and before the
// first scene opens: the store as the game finds it.
void StartRecording(const Options& o, World& world, Recorder* recorder) {
    if (!recorder) return;
    RecordStart start;
    start.scene = o.scene;
    start.seed = o.seed;
    start.screenWidth = world.ScreenWidth();
    start.screenHeight = world.ScreenHeight();
    start.shuffleTicks = o.shuffleTicks;
    start.sceneFiles = o.sceneFiles;
    start.prefs = Prefs::Store().All();
    recorder->Start(start);
}

// The scenes the game registers, one a line, for scripts that visit each of them.
int ListScenes() {
    Boot boot;
    boot.registerGame = RegisterGame;
    std::unique_ptr<Engine> engine = StartEngine(boot);
    for (const std::string& name : SceneManager::KnownScenes()) std::cout << name << "\n";
    return 0;
}

// Opens the first scene and plays it on `backend`, headless or in a window.
int RunFirstScene(const Options& o, World& world, Backend& backend, Recorder* recorder) {
    try {
        GameLoop loop(world, backend);
        loop.RecordTo(recorder);
        if (o.checkInvariants) loop.CheckInvariants();
        PointerTracker tracker;
        auto play = [&] {
            StartRecording(o, world, recorder);
            LoadSceneWithPlayers(o.scene);
            return StatusOfChecked([&] {
                // A window given no script and no time plays until the player closes it.
                if (!o.headless && o.script.empty() && o.seconds <= 0) {
                    loop.RunUntilClosed(tracker);
                    return 0;
                }
                return Play(o, loop, tracker, recorder);
            });
        };
        if (o.headless) return play();
        return RunDesktop(world, backend, loop, play);
    } catch (const SceneFileError& e) {
        std::cerr << e.what() << "\n";
        return kBadArguments;
    }
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!ParseOptionsWithScript(argc, argv, o, error)) {
        std::cerr << "bistro: " << error << "\n" << UsageText();
        return kBadArguments;
    }
    if (o.help) {
        std::cout << UsageText() << HelpText();
        return 0;
    }
    if (o.listScenes) return ListScenes();

    std::vector<std::string> storeMessages;
    // Headless runs record their sound; a window plays it once it is open.
    std::unique_ptr<Backend> backend = ChooseBackend(o, OpenStore(o, storeMessages));
    std::unique_ptr<Engine> engine = StartEngine(BootFor(o, backend->Store(), backend->Audio(), backend->Motor()));
    if (!WritePrefAssignments(o.setPrefs)) return kBadArguments;
    if (o.checkInvariants) InvariantCheck::EndRunOnEmptyFollow();
    Log::SetSink([&o](const std::string& line) { (o.headless ? std::cout : std::cerr) << line << std::endl; });
    // A window's log is standard error, which has them already.
    if (o.headless)
        for (const std::string& m : storeMessages) Log::Write(m);

    RunOutputs outputs;
    if (!outputs.Open(o)) return kBadArguments;
    const int status = outputs.Finish(RunFirstScene(o, engine->world(), *backend, outputs.recorder()));
    Log::SetSink(nullptr);
    return status;
}
