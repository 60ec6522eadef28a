// The game binary: the desktop game in a window, or the headless automation runner.
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>

#include "app/CheckedHost.h"
#include "app/DesktopHost.h"
#include "app/FirstScene.h"
#include "app/GameRegistry.h"
#include "app/HeadlessHost.h"
#include "app/InvariantCheck.h"
#include "app/Options.h"
#include "app/PrefText.h"
#include "app/Recorder.h"
#include "app/RunOutputs.h"
#include "app/ScriptRunner.h"
#include "platform/EngineComponents.h"
#include "platform/backends/headless/RecordingAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStoreOpener.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene_io/SceneManager.h"

namespace {
constexpr int kBadArguments = 2;

std::unique_ptr<PrefStore> OpenStore(const Options& o) {
    std::string path = o.prefsPath.empty() ? (o.headless ? ":memory:" : DefaultPrefStorePath()) : o.prefsPath;
    std::vector<std::string> messages;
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

// Runs `run` on `host`, or on a host that checks the game's rules after every
// frame when the run asks for it; a broken rule is the run's status.
int MaybeChecked(const Options& o, FrameHost& host, World& world, const std::function<int(FrameHost&)>& run) {
    if (!o.checkInvariants) return run(host);
    CheckedHost checked(host, world);
    try {
        return run(checked);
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
Boot BootFor(const Options& o, PrefStore* store, AudioDevice* audio) {
    Boot boot;
    boot.screenWidth = o.screenWidth;
    boot.screenHeight = o.screenHeight;
    boot.seed = o.seed;
    boot.shuffleTicks = o.shuffleTicks;
    boot.prefs = store;
    boot.audio = audio;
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

// Opens the first scene and plays it, headless or in a window.
int RunFirstScene(const Options& o, World& world, Recorder* recorder) {
    try {
        if (o.headless) {
            HeadlessHost host(world);
            host.RecordTo(recorder);
            StartRecording(o, world, recorder);
            LoadSceneWithPlayers(o.scene);
            return MaybeChecked(o, host, world, [&](FrameHost& h) { return Play(o, h, host.Tracker(), recorder); });
        }
        auto play = [&](FrameHost& host, PointerTracker& tracker) {
            StartRecording(o, world, recorder);
            LoadSceneWithPlayers(o.scene);
            return MaybeChecked(o, host, world, [&](FrameHost& h) {
                if (o.script.empty() && o.seconds <= 0) return RunUntilClosed(h, tracker);
                return Play(o, h, tracker, recorder);
            });
        };
        return RunDesktop(o, world, play, recorder);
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

    std::unique_ptr<PrefStore> store = OpenStore(o);
    // Headless runs record their sound; a window plays it once the backend is open.
    RecordingAudioDevice recorded;
    std::unique_ptr<Engine> engine = StartEngine(BootFor(o, store.get(), o.headless ? &recorded : nullptr));
    if (!WritePrefAssignments(o.setPrefs)) return kBadArguments;
    if (o.checkInvariants) InvariantCheck::EndRunOnEmptyFollow();
    Log::SetSink([&o](const std::string& line) { (o.headless ? std::cout : std::cerr) << line << std::endl; });

    RunOutputs outputs;
    if (!outputs.Open(o)) return kBadArguments;
    const int status = outputs.Finish(RunFirstScene(o, engine->world(), outputs.recorder()));
    Log::SetSink(nullptr);
    return status;
}
