#pragma once
// The game binary's command line.
#include <cstdint>
#include <string>
#include <vector>

#include "common/SceneNames.h"

// The longest stretch of game time one option or script step may ask for.
constexpr int kLongestRunSeconds = 24 * 60 * 60;
constexpr int kLongestRunFrames = kLongestRunSeconds * 60;

struct Options {
    bool headless = false;
    std::string scene = SceneNames::kInit;
    std::string prefsPath;                // empty: the default for the mode
    std::vector<std::string> setPrefs;    // KEY=TYPE:VALUE
    std::vector<std::string> sceneFiles;  // NAME=PATH, extra scenes for tests
    uint32_t seed = 1;
    int screenWidth = 1080, screenHeight = 1800;
    bool screenGiven = false;
    std::string script;  // "-" reads standard input
    float seconds = 0;
    std::string dumpPrefs;
    bool shuffleTicks = false;
    std::string renderer;  // "accelerated", "software", or "" for the faster
    std::string record;    // the script the game is recorded to, as it is played
    bool help = false;
    bool listScenes = false;  // print the game's scenes and exit
    bool checkInvariants = false;  // check the game's rules after every frame
};

// False with `error` set when the arguments cannot be used.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);
// The same, over the options of the script's "#!" first line when --script
// names a file that has one: the command line's own values win, and the
// --set-pref and --scene-file of both count, the script's first. That line may
// carry only the options that choose the game the script plays
// (kScriptLineOptions).
bool ParseOptionsWithScript(int argc, char** argv, Options& options, std::string& error);
constexpr const char* kScriptLineOptions = "--scene, --seed, --screen, --set-pref, --scene-file, --shuffle-ticks, --seconds";
const char* UsageText();
// What each option does, one line each (after UsageText for --help).
const char* HelpText();
