/*
 * Starts the game binary through the shell with an automation script, waits for it to end and
 * hands back its exit status; the rest prepares such scripts and reads positions from the scene
 * dumps they write. Calls share nothing but files in the artifacts folder.
 */
#include "tests/screenshots/WindowedRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>

#include "platform/core/NumberText.h"

namespace windowed_run {

std::string Artifacts() {
    std::string dir = std::string(BISTRO_ARTIFACTS);
    std::filesystem::create_directories(dir);
    return dir;
}

int Run(const std::string& name, const std::string& args, const std::string& script) {
    return Run(name, args, script, kWidth, kHeight);
}

int Run(const std::string& name, const std::string& args, const std::string& script, int width, int height) {
    const std::string scriptPath = Artifacts() + "/" + name + ".script";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the command starts.
    std::ofstream(scriptPath) << script;
    // `args` follows the default --screen, so a caller can add a --screen of its own after it.
    std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(BISTRO_BINARY) +
                      " --software-renderer --prefs :memory: --screen " + std::to_string(width) + "x" +
                      std::to_string(height) + " " + args + " --script " + scriptPath + " >" + Artifacts() + "/" +
                      name + ".log 2>&1";
    int raw = std::system(cmd.c_str());
    // -1 cannot be mistaken for an exit status, which is 0 to 255.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::pair<std::string, std::string> SuiteScript(const std::string& file) {
    std::ifstream in(std::string(BISTRO_TEST_FIXTURES) + "/../scripts/" + file);
    std::string line, args, body;
    while (std::getline(in, line)) {
        if (line.rfind("#! ", 0) == 0) args = line.substr(3);
        else body += line + "\n";
    }
    return {args, body};
}

bool DumpedPosition(const std::string& dump, const std::string& name, float& x, float& y) {
    std::ifstream f(dump);
    std::string line;
    const std::regex pos("\"position\":\\[(-?[0-9.e-]+),(-?[0-9.e-]+),");
    while (std::getline(f, line)) {
        // The quotes make the whole name match: "Grill" does not find "Grill-2".
        if (line.find("\"name\":\"" + name + "\"") == std::string::npos) continue;
        std::smatch m;
        if (!std::regex_search(line, m, pos)) return false;
        // Both numbers are read before either is stored, so x and y stay untouched when the result
        // is false.
        const std::optional<float> readX = ParseFloat(m[1].str()), readY = ParseFloat(m[2].str());
        if (!readX || !readY) return false;
        x = *readX;
        y = *readY;
        return true;
    }
    return false;
}

}  // namespace windowed_run
