#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/GameRegistry.h"
#include "platform/EngineComponents.h"
#include "platform/input/Camera.h"
#include "platform/render/RectTransform.h"
#include "platform/scene_io/SceneManager.h"

namespace {
constexpr int64_t kFinger = 1;
}

GameHarness::GameHarness(int screenWidth, int screenHeight, uint32_t seed)
    : prefs_(std::make_unique<MemoryPrefStore>()) {
    Boot boot;
    boot.screenWidth = screenWidth;
    boot.screenHeight = screenHeight;
    boot.seed = seed;
    boot.prefs = prefs_.get();
    boot.audio = &audio_;
    boot.registerGame = RegisterGame;
    engine_ = StartEngine(boot);
}

GameHarness::~GameHarness() = default;

void GameHarness::Load(const std::string& scene) { SceneManager::LoadNow(scene); }

void GameHarness::AddScene(const std::string& name, const std::string& fixtureFile) {
    SceneManager::RegisterSceneFile(name, std::string(BISTRO_TEST_FIXTURES) + "/" + fixtureFile);
}

void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        world().SetPointer(tracker_.NextFrame());
        world().Step(1.0f / 60);
    }
}

void GameHarness::Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

Vector2 GameHarness::ScreenOf(Vector3 world) const {
    Camera* cam = Camera::main();
    EXPECT_NE(cam, nullptr) << "the scene has no camera";
    if (!cam) return {};
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

void GameHarness::Press(Vector3 world) {
    if (held_) Release();
    pointer_ = ScreenOf(world);
    held_ = true;
    if (touch_) tracker_.TouchDown(kFinger, pointer_);
    else tracker_.MouseDown(pointer_);
    Frames(1);
}

void GameHarness::MoveTo(Vector3 world, int frames) {
    Vector2 from = pointer_, to = ScreenOf(world);
    for (int i = 1; i <= frames; ++i) {
        pointer_ = from + (to - from) * (static_cast<float>(i) / frames);
        if (touch_) tracker_.TouchMove(kFinger, pointer_);
        else tracker_.MouseMove(pointer_);
        Frames(1);
    }
}

void GameHarness::Release() {
    held_ = false;
    if (touch_) tracker_.TouchUp(kFinger, pointer_);
    else tracker_.MouseUp(pointer_);
    Frames(1);
}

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
    if (!o) return;
    auto* rect = o->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << buttonName << " is not a UI element";
    Rect r = rect->ScreenRect();
    pointer_ = {r.x + r.width / 2, r.y + r.height / 2};
    held_ = true;
    if (touch_) tracker_.TouchDown(kFinger, pointer_);
    else tracker_.MouseDown(pointer_);
    Frames(1);
    Release();
}

GameObject* GameHarness::Find(const std::string& name) const {
    GameObject* o = GameObject::Find(name);
    EXPECT_NE(o, nullptr) << "no active object named " << name;
    return o;
}

Vector3 GameHarness::PositionOf(const std::string& name) const {
    GameObject* o = Find(name);
    return o ? o->transform().position() : Vector3{};
}
