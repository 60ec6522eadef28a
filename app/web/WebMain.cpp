// The game in a browser page. The page passes the options of its address
// (?scene=Game&seed=7&set-pref=...) as arguments, with the desktop's spelling.
#include <iostream>
#include <memory>

#include "app/FirstScene.h"
#include "app/GameRegistry.h"
#include "app/Options.h"
#include "app/PrefText.h"
#include "app/web/WebHost.h"
#include "platform/EngineComponents.h"
#include "platform/backends/web/WebBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene_io/SceneFileError.h"

namespace {
constexpr int kBadArguments = 2;

// What the page keeps for as long as it is open; main returns while the game
// goes on, so none of it may live on main's stack.
struct Page {
    WebBackend backend;
    std::unique_ptr<Engine> engine;
};

Boot BootFor(const Options& o, Page& page) {
    Boot boot;
    page.backend.ReadCanvasSize();
    boot.screenWidth = page.backend.DrawableWidth();
    boot.screenHeight = page.backend.DrawableHeight();
    boot.seed = o.seed;
    boot.prefs = page.backend.Store();
    boot.audio = page.backend.Audio();
    boot.vibration = page.backend.Motor();
    boot.assetsRoot = "/assets";  // packed into the program at build time
    boot.registerGame = RegisterGame;
    return boot;
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!ParseOptions(argc, argv, o, error)) {
        std::cerr << "bistro: " << error << std::endl;
        return kBadArguments;
    }
    Page* page = new Page;  // for the page's lifetime
    page->engine = StartEngine(BootFor(o, *page));
    if (!WritePrefAssignments(o.setPrefs)) return kBadArguments;
    Log::SetSink([](const std::string& line) { std::cout << line << std::endl; });
    try {
        LoadSceneWithPlayers(o.scene);
    } catch (const SceneFileError& e) {
        std::cerr << e.what() << std::endl;
        return kBadArguments;
    }
    RunInPage(page->engine->world(), page->backend);
    return 0;
}
