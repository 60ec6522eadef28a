// What drawing a frame costs on the desktop backend, with the software renderer on
// a hidden window at the game's reference size, so the figure does not depend on a
// graphics card. Scenarios run in one process, so they compare as ratios against a
// bare clear-and-present frame:
// - BusyFrame redraws every pixel of a busy kitchen scene every frame;
// - BusyAnimatedFrame is that scene as it plays: coins fly, patience bars shrink, a
//   customer bobs and the clock ticks, while walls, counter and dispensers stand still,
//   so the renderer redraws only where something changed;
// - GameScene plays the real Game scene; GameSceneEveryPixel draws the same frames in
//   full, and GameSceneAllMoving also moves every item, so nothing can be kept;
// - the Exposed scenarios draw every frame as after an expose, when the window's
//   pixels are gone but what the renderer keeps of the scene is not.
// The software renderer redraws everything when the clear colour changes, which the
// bare and full scenarios use to keep it from skipping unchanged frames.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FirstScene.h"
#include "app/GameRegistry.h"
#include "common/PrefKeys.h"
#include "platform/EngineComponents.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene_io/SceneManager.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1800;

SdlBackend* Backend() {
    static SdlBackend backend;
    static bool opened = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SdlOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.softwareRenderer = true;
        std::string error;
        bool ok = backend.Open(options, error);
        if (!ok) std::fprintf(stderr, "%s\n", error.c_str());
        return ok;
    }();
    return opened ? &backend : nullptr;
}

DrawItem Quad(float x, float y, float w, float h, Color color, const std::string& texture = "") {
    DrawItem item;
    item.x = x, item.y = y, item.width = w, item.height = h;
    item.color = color;
    item.texture = texture;
    return item;
}

DrawItem Label(float x, float y, float w, float h, Color color, const std::string& text) {
    DrawItem item = Quad(x, y, w, h, color);
    item.kind = DrawKind::Text;
    item.text = text;
    item.ui = true;
    return item;
}

DrawList BareScene(int frame) {
    DrawList list;
    list.screenWidth = kWidth;
    list.screenHeight = kHeight;
    list.clearColor = frame % 2 ? Color(0.2f, 0.2f, 0.2f) : Color(0.2f, 0.2f, 0.21f);
    return list;
}

// Laid out like the kitchen at its busiest: wall and floor, the counter with three
// customers and their orders, ten ingredient dispensers, four drinks, the grill,
// three plates with stacks, the head-up bar and coins flying to the counter.
DrawList BusyScene(int frame, bool animated) {
    const std::vector<std::string> food = {"🍞", "🥩", "🍅", "🥬", "🧀", "🧅", "🥓", "🥒", "🥚", "🍔"};
    const std::vector<std::string> drinks = {"🥤", "🧃", "🥛", "☕"};
    const std::vector<std::string> faces = {"🙂", "😠", "😋"};
    DrawList list = BareScene(animated ? 0 : frame);
    const int t = animated ? frame % 240 : 0;
    auto& items = list.items;
    items.push_back(Quad(540, 350, 1080, 700, Color(0.95f, 0.85f, 0.7f), "pattern:stripes"));
    items.push_back(Quad(540, 1250, 1080, 1100, Color(0.8f, 0.8f, 0.85f), "pattern:checker"));
    items.push_back(Quad(540, 760, 1060, 240, Color(0.55f, 0.35f, 0.2f), "shape:round"));
    for (int c = 0; c < 3; ++c) {
        float x = 200 + c * 340.0f;
        float bob = c == 1 ? std::round(4 * std::sin(t * 0.2f)) : 0;
        items.push_back(Quad(x, 520 + bob, 280, 280, Color::White(), "glyph:" + faces[c]));
        items.push_back(Quad(x, 250, 300, 190, Color(1, 1, 1, 0.95f), "shape:round"));
        for (int k = 0; k < 4; ++k)
            items.push_back(Quad(x - 105 + k * 70.0f, 230, 64, 64, Color::White(), "glyph:" + food[(c + k) % 10]));
        items.push_back(Quad(x, 300, 240 - t * 0.5f, 18, Color(0.3f, 0.8f, 0.3f)));
        items.push_back(Label(x, 335, 240, 34, Color(0.2f, 0.2f, 0.2f), "$ " + std::to_string(20 + c * 7)));
    }
    for (int i = 0; i < 10; ++i) {
        float x = 108 + (i % 5) * 216.0f, y = 1340 + (i / 5) * 230.0f;
        items.push_back(Quad(x, y, 190, 190, Color(0.98f, 0.95f, 0.9f), "shape:round"));
        items.push_back(Quad(x, y - 10, 130, 130, Color::White(), "glyph:" + food[i]));
        items.push_back(Label(x, y + 75, 180, 30, Color(0.3f, 0.2f, 0.1f), "Item " + std::to_string(i + 1)));
    }
    for (int d = 0; d < 4; ++d) {
        float x = 680 + d * 110.0f;
        items.push_back(Quad(x, 1000, 100, 150, Color(0.3f, 0.3f, 0.35f)));
        items.push_back(Quad(x, 990, 90, 90, Color::White(), "glyph:" + drinks[d]));
    }
    items.push_back(Quad(240, 1000, 400, 160, Color(0.2f, 0.2f, 0.2f), "shape:round"));
    for (int g = 0; g < 4; ++g)
        items.push_back(
            Quad(110 + g * 88.0f, 1000, 84, 84, g % 2 ? Color(0.6f, 0.35f, 0.25f) : Color::White(), "glyph:🥩"));
    for (int p = 0; p < 3; ++p) {
        float x = 200 + p * 340.0f;
        items.push_back(Quad(x, 820, 230, 100, Color::White(), "shape:circle"));
        for (int layer = 0; layer < 6; ++layer)
            items.push_back(Quad(x, 810 - layer * 22.0f, 150 - layer * 6.0f, 150 - layer * 6.0f, Color::White(),
                                 "glyph:" + food[(p * 3 + layer) % 10]));
    }
    items.push_back(Quad(540, 60, 1080, 120, Color(0.1f, 0.1f, 0.15f, 0.85f)));
    items.push_back(Label(200, 60, 360, 56, Color(1, 0.85f, 0.3f), "🪙 1250"));
    items.push_back(Label(540, 60, 300, 56, Color::White(), "03 : " + std::to_string(42 - t / 60)));
    items.push_back(Label(860, 60, 360, 44, Color::White(), "Goal 900"));
    items.push_back(Quad(1020, 170, 90, 90, Color(0.9f, 0.9f, 0.9f), "shape:circle"));
    items.push_back(Quad(1020, 170, 56, 56, Color(0.2f, 0.2f, 0.2f), "glyph:⏸"));
    items.push_back(
        Label(540, 1720, 1000, 40, Color(0.2f, 0.2f, 0.2f), "Serve the burger before the customer leaves!"));
    items.push_back(Label(540, 1770, 1000, 30, Color(0.4f, 0.4f, 0.4f), "Tap an ingredient, then a plate."));
    for (int f = 0; f < 14; ++f) {
        float step = static_cast<float>((f + t) % 14);
        DrawItem coin =
            Quad(300 + step * 40.0f, 700 - step * 25.0f, 60, 60, Color(1, 1, 1, 1 - step / 16.0f), "glyph:🪙");
        items.push_back(coin);
    }
    for (int s = 0; s < 22; ++s) items.push_back(Quad(40 + s * 48.0f, 900, 40, 12, Color(0.9f, 0.8f, 0.5f)));
    for (int d = 0; d < 4; ++d)
        items.push_back(Quad(d % 2 ? 990 : 90, 560 + (d / 2) * 500.0f, 160, 200, Color::White(), "glyph:🪴"));
    for (int k = 0; k < 7; ++k)
        items.push_back(Quad(150 + k * 130.0f, 640, 36, 36, Color(1, 1, 0.6f, 0.7f), "shape:circle"));
    for (int t = 0; t < 4; ++t)
        items.push_back(Label(680 + t * 110.0f, 1090, 100, 26, Color(0.9f, 0.9f, 0.9f), std::to_string(t + 1)));
    return list;
}

// 240 frames of the real Game scene in a free-play game, from 25 s on, when the
// customers have sat down and wait with their bubbles and patience bars. With
// `everyPixel` the clear colour flickers so that every frame is drawn in full; with
// `allMoving` every item also steps a pixel sideways and back, so that nothing stands
// still long enough for the renderer to keep it from one frame to the next.
std::vector<DrawList> GameSceneFrames(bool everyPixel, bool allMoving = false) {
    static std::vector<DrawList> recorded = [] {
        MemoryPrefStore prefs;
        Boot boot;
        boot.screenWidth = kWidth;
        boot.screenHeight = kHeight;
        boot.seed = 3;
        boot.prefs = &prefs;
        boot.registerGame = RegisterGame;
        std::unique_ptr<Engine> engine = StartEngine(boot);
        World& world = engine->world();
        Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
        // Opened as a run opens it: without the players from "Init" the game
        // scene sends the run back to the menu, and these frames would be the menu's.
        LoadSceneWithPlayers("Game");
        std::vector<DrawList> frames;
        for (int f = 0; f < 1500 + 240; ++f) {
            world.Step(1.0f / 60);
            if (f >= 1500) frames.push_back(world.LastDrawList());
        }
        if (SceneManager::ActiveSceneName() != "Game") {
            std::fprintf(stderr, "RenderBench: the recorded frames are of \"%s\", not of the game\n",
                         SceneManager::ActiveSceneName().c_str());
            std::abort();
        }
        return frames;
    }();
    std::vector<DrawList> frames = recorded;
    if (everyPixel)
        for (size_t i = 0; i < frames.size(); ++i) frames[i].clearColor.r = (i % 2) ? 0.2f : 0.21f;
    if (allMoving)
        for (size_t i = 0; i < frames.size(); ++i)
            for (DrawItem& item : frames[i].items) item.x += static_cast<float>(i % 2);
    return frames;
}

struct Scenario {
    const char* name;
    std::function<DrawList(int frame)> frame;
    std::function<std::vector<DrawList>()> recorded = nullptr;
    bool exposed = false;  // every frame drawn as after an expose
};

void Run(benchmark::State& state, const Scenario& scenario) {
    SdlBackend* backend = Backend();
    if (!backend) {
        state.SkipWithError("the SDL backend could not open");
        return;
    }
    // Frames are made ahead, so only drawing is timed; a first pass fills the caches.
    std::vector<DrawList> frames;
    if (scenario.recorded) frames = scenario.recorded();
    else
        for (int f = 0; f < 240; ++f) frames.push_back(scenario.frame(f));
    for (const DrawList& list : frames) backend->Present(list);
    size_t next = 0;
    for (auto _ : state) {
        if (scenario.exposed) backend->RedrawAll();
        backend->Present(frames[next]);
        next = (next + 1) % frames.size();
    }
    state.counters["items"] = static_cast<double>(frames[0].items.size());
}

const bool registered = [] {
    static const std::vector<Scenario> scenarios = {
        {"RenderBench/BareFrame", [](int f) { return BareScene(f); }},
        {"RenderBench/BusyFrame", [](int f) { return BusyScene(f, false); }},
        {"RenderBench/BusyAnimatedFrame", [](int f) { return BusyScene(f, true); }},
        {"RenderBench/GameScene", nullptr, [] { return GameSceneFrames(false); }},
        {"RenderBench/GameSceneEveryPixel", nullptr, [] { return GameSceneFrames(true); }},
        {"RenderBench/GameSceneAllMoving", nullptr, [] { return GameSceneFrames(true, true); }},
        {"RenderBench/BusyFrameExposed", [](int f) { return BusyScene(f, false); }, nullptr, true},
        {"RenderBench/GameSceneExposed", nullptr, [] { return GameSceneFrames(false); }, true},
    };
    for (const Scenario& s : scenarios)
        benchmark::RegisterBenchmark(s.name, [&s](benchmark::State& state) {
            Run(state, s);
        })->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
