/*
 * Runs the game binary on a script without a visible window, waits for it and returns its exit
 * code, leaving script and log among the artifacts.
 */
#include "tests/render/WindowedRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace windowed_run {

std::string Artifacts() {
    std::string dir = std::string(BISTRO_ARTIFACTS);
    std::filesystem::create_directories(dir);
    return dir;
}

int Run(const std::string& name, const std::string& args, const std::string& script) {
    const std::string scriptPath = Artifacts() + "/" + name + ".script";
    // The stream is a temporary, so the file is closed before the command below reads it.
    std::ofstream(scriptPath) << script;
    std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(BISTRO_BINARY) +
                      " --software-renderer --prefs :memory: --screen " + std::to_string(kWidth) + "x" +
                      std::to_string(kHeight) + " " + args + " --script " + scriptPath + " >" + Artifacts() + "/" +
                      name + ".log 2>&1";
    int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace windowed_run
