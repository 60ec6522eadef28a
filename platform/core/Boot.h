#pragma once
// How a run of the engine starts: the one list of start-up choices shared by the
// game binary, the test harness and the benchmarks. Every field has the value a
// plain run wants, so a caller names only what it changes.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class AudioDevice;
class PrefStore;
class VibrationMotor;

struct Boot {
    int screenWidth = 1080, screenHeight = 1800;
    uint32_t seed = 1;          // for Random and for shuffled ticks
    bool shuffleTicks = false;  // behaviours and routines tick in a seeded random order
    // Not owned; each must outlive the engine. Null: the engine's own memory
    // store, a silent device and no vibration motor.
    PrefStore* prefs = nullptr;
    AudioDevice* audio = nullptr;
    VibrationMotor* vibration = nullptr;
    // Scene names backed by files outside assets/scenes/ (name, path).
    std::vector<std::pair<std::string, std::string>> sceneFiles;
    std::string assetsRoot;  // "" for the default (see SceneManager::AssetsRoot)
    // Registers the game's own components; runs after the engine's.
    std::function<void()> registerGame;
};
