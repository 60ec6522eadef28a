/*
 * Boots an engine on in-memory and recording devices, loads scenes into it and plays them with a
 * scripted pointer. World positions are turned into screen points for the pointer driver, whose
 * callback runs Frames(1); that hands the tracker's next pointer state to the world and steps it.
 * Pointer gestures therefore use up game time.
 */
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/FirstScene.h"
#include "app/GameRegistry.h"
#include "common/Tags.h"
#include "platform/EngineComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RectTransform.h"
#include "platform/scene_io/SceneManager.h"

GameHarness::GameHarness(int screenWidth, int screenHeight, uint32_t seed)
    : prefs_(std::make_unique<MemoryPrefStore>()) {
    Boot boot;
    boot.screenWidth = screenWidth;
    boot.screenHeight = screenHeight;
    boot.seed = seed;
    boot.prefs = prefs_.get();
    boot.audio = &audio_;
    boot.vibration = &vibration_;
    boot.registerGame = RegisterGame;
    // Boot carries plain addresses of the store and devices, which stay members of the harness for
    // as long as the engine runs.
    engine_ = StartEngine(boot);
}

GameHarness::~GameHarness() = default;

// The start-up's own lines are dropped, so the log a test reads begins with the
// scene it asked for; a test that looks at the start-up makes the players itself
// (GameScene::AddAudioPlayers) or loads "Init".
void GameHarness::Load(const std::string& scene) {
    if (NeedsPlayers(scene) && !GameObject::FindWithTag(Tags::kMusicPlayer)) {
        SceneManager::LoadNow("Init");
        Log::Clear();
    }
    SceneManager::LoadNow(scene);
}

void GameHarness::LoadAlone(const std::string& scene) { SceneManager::LoadNow(scene); }

void GameHarness::AddScene(const std::string& name, const std::string& fixtureFile) {
    SceneManager::RegisterSceneFile(name, std::string(BISTRO_TEST_FIXTURES) + "/" + fixtureFile);
}

void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The pointer goes in before the step, so the frame already acts on it.
        world().SetPointer(tracker_.NextFrame());
        world().Step(1.0f / 60);
    }
}

void GameHarness::Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

Vector2 GameHarness::ScreenOf(Vector3 world) const {
    std::optional<Vector2> screen = PointerDriver::ScreenOf(world);
    // An EXPECT, because ASSERT cannot return from a function with a result; the test fails but
    // goes on with (0, 0).
    EXPECT_TRUE(screen.has_value()) << "the scene has no camera";
    return screen.value_or(Vector2{});
}

// A pointer still held is lifted in a frame of its own before the new press.
void GameHarness::Press(Vector3 world) {
    if (pointer_.held()) Release();
    pointer_.Press(ScreenOf(world));
}

void GameHarness::MoveTo(Vector3 world, int frames) { pointer_.MoveTo(ScreenOf(world), frames); }

void GameHarness::Release() { pointer_.Release(); }

// Eight frames by default when the pointer starts up: one down, six moving, one up.
void GameHarness::Drag(Vector3 from, Vector3 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void GameHarness::Tap(Vector3 world) {
    Press(world);
    Release();
}

void GameHarness::Click(const std::string& buttonName) {
    GameObject* o = Find(buttonName);
    // Find has already failed the test.
    if (!o) return;
    auto* rect = o->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << buttonName << " is not a UI element";
    // The rectangle is in screen coordinates already, so the press skips ScreenOf and needs no
    // camera.
    Rect r = rect->ScreenRect();
    pointer_.Press({r.x + r.width / 2, r.y + r.height / 2});
    Release();
}

GameObject* GameHarness::Find(const std::string& name) const {
    GameObject* o = GameObject::Find(name);
    EXPECT_NE(o, nullptr) << "no active object named " << name;
    return o;
}

Vector3 GameHarness::PositionOf(const std::string& name) const {
    GameObject* o = Find(name);
    // A missing object gives the origin, after Find has recorded the failure.
    return o ? o->transform().position() : Vector3{};
}
