#pragma once
// A whole game in a test: a fresh Engine with the engine services and every game
// behaviour registered, an in-memory preference store, recorded sound, and a
// pointer that plays the way a player would (mouse or finger). Everything the
// run set up goes with the Engine when the harness does.
#include <memory>
#include <string>

#include "app/PointerDriver.h"
#include "platform/backends/headless/ImitatedVibrationMotor.h"
#include "platform/backends/headless/RecordingAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/input/PointerTracker.h"
#include "platform/prefs/MemoryPrefStore.h"

class GameHarness {
public:
    explicit GameHarness(int screenWidth = 1080, int screenHeight = 1800, uint32_t seed = 1);
    ~GameHarness();

    // Loads a scene by name (the game's own, or one added with AddScene). A scene
    // of the game loaded before the sound players exist gets them from "Init"
    // first, as a run opened on that scene does (see LoadSceneWithPlayers).
    void Load(const std::string& scene);
    // Loads exactly that scene, as a scene change inside the game does: a scene
    // of the game opened without the sound players goes on to "Init".
    void LoadAlone(const std::string& scene);
    // Adds a fixture scene file from tests/fixtures under a name.
    void AddScene(const std::string& name, const std::string& fixtureFile);

    void Frames(int count = 1);
    void Seconds(float seconds);  // whole frames of 1/60 s, rounded

    // The pointer, aimed at world positions through the main camera.
    void UseTouch(bool touch) { pointer_.UseTouch(touch); }
    void Press(Vector3 world);  // pointer down, one frame
    void MoveTo(Vector3 world, int frames = 6);
    void Release();  // pointer up, one frame
    void Drag(Vector3 from, Vector3 to, int frames = 6);
    void Tap(Vector3 world);
    // Press and release on the centre of a UI button object.
    void Click(const std::string& buttonName);

    GameObject* Find(const std::string& name) const;  // fails the test when absent
    Vector3 PositionOf(const std::string& name) const;

    World& world() { return engine_->world(); }
    Engine& engine() { return *engine_; }
    MemoryPrefStore& prefs() { return *prefs_; }
    RecordingAudioDevice& audio() { return audio_; }
    // A phone's motor: it can vibrate unless a test says otherwise (see Vibration::Requests).
    ImitatedVibrationMotor& vibration() { return vibration_; }

private:
    Vector2 ScreenOf(Vector3 world) const;
    // The store and the device outlive the Engine that uses them.
    std::unique_ptr<MemoryPrefStore> prefs_;
    RecordingAudioDevice audio_;
    ImitatedVibrationMotor vibration_;
    std::unique_ptr<Engine> engine_;
    PointerTracker tracker_;
    PointerDriver pointer_{tracker_, [this] {
                               Frames(1);
                               return true;
                           }};
};
