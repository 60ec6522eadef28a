// What the real game costs a frame when nobody watches it: the headless runner
// and the tests. No window: each frame is the game's logic plus, where a window
// would ask for it, the draw list. Scenarios:
// - UnchangedFrame: the Game scene with customers seated, the time scale at 0, so
//   nothing moves; a frame with and without its draw-list update.
// - PlayingFrame: the same scene playing on (a frame and its draw list).
// - BusyPressFrame: four customers seated, full plates, a patty on the grill,
//   coins flying, and in the timed frame the pointer goes down on a dispenser,
//   so every dispenser, plate and mover asks what was picked.
// - WholeGame120s: start-up, the Game scene and 120 s of frames, never drawn,
//   as `bistro --headless --scene Game --seconds 120` runs it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/FirstScene.h"
#include "app/GameRegistry.h"
#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "common/Tags.h"
#include "customers/CustomerController.h"
#include "kitchen/IngredientsController.h"
#include "platform/EngineComponents.h"
#include "platform/core/Boot.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/PointerTracker.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/scene_io/SceneManager.h"
#include "platform/scene_io/Templates.h"

namespace {
constexpr float kFrame = 1.0f / 60;

// One run of the game, played through the pointer as a hand would.
class Play {
public:
    explicit Play(bool freePlay) {
        Boot boot;
        boot.seed = 3;
        boot.prefs = &prefs_;
        boot.registerGame = RegisterGame;
        engine_ = StartEngine(boot);
        if (freePlay) Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
        // The players come from "Init", as in a run opened on the game.
        LoadSceneWithPlayers("Game");
    }

    World& world() { return engine_->world(); }
    void Frame() {
        world().SetPointer(tracker_.NextFrame());
        world().Step(kFrame);
    }
    void Seconds(float s) {
        for (int f = static_cast<int>(s * 60 + 0.5f); f > 0; --f) Frame();
    }
    static Vector2 Screen(Vector3 at) {
        Camera* camera = Camera::main();
        Vector3 s = camera ? camera->WorldToScreenPoint(at) : Vector3{};
        return {s.x, s.y};
    }
    // The mouse down on `from`, six frames of moving, up on `to`.
    void Drag(Vector3 from, Vector3 to) {
        Vector2 a = Screen(from), b = Screen(to);
        tracker_.MouseDown(a);
        Frame();
        for (int step = 1; step <= 6; ++step) {
            float t = step / 6.0f;
            tracker_.MouseMove({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            Frame();
        }
        tracker_.MouseUp(b);
        Frame();
    }
    void Down(Vector3 at) { tracker_.MouseDown(Screen(at)); }
    void Up(Vector3 at) { tracker_.MouseUp(Screen(at)); }
    GameObject* Find(const std::string& name) { return GameObject::Find(name); }

    size_t SeatedCustomers() {
        size_t seated = 0;
        for (GameObject* o : GameObject::FindGameObjectsWithTag(Tags::kCustomer))
            if (auto* c = o->GetComponent<CustomerController>(); c && c->isOnSeat) ++seated;
        return seated;
    }

    // A dispenser whose ingredient goes straight onto a plate, or (raw) onto the grill.
    GameObject* Dispenser(bool raw, int skip = 0) {
        for (int id = 1; id < 20; ++id) {
            char name[32];
            std::snprintf(name, sizeof name, "Ingredient-%02d", id);
            GameObject* d = Find(name);
            auto* c = d ? d->GetComponent<IngredientsController>() : nullptr;
            if (c && c->needsProcess == raw && skip-- == 0) return d;
        }
        return nullptr;
    }

private:
    MemoryPrefStore prefs_;
    std::unique_ptr<Engine> engine_;
    PointerTracker tracker_;
};

Vector3 Above(GameObject* o) {
    Vector3 p = o->transform().position();
    return {p.x, p.y - 0.55f, p.z};  // where the pointer holds an ingredient over `o`
}

// The busiest kitchen: four seated customers, plates filled, a patty on the
// grill, one plate served for flying coins.
std::unique_ptr<Play> BusyKitchen() {
    auto play = std::make_unique<Play>(true);
    play->Seconds(4.6f);
    for (int f = 0; f < 40 * 60 && play->SeatedCustomers() < 4; ++f) play->Frame();
    std::vector<GameObject*> plates = GameObject::FindGameObjectsWithTag(Tags::kServerPlate);
    for (GameObject* plate : plates)
        for (int skip = 0; skip < 3; ++skip)
            if (GameObject* d = play->Dispenser(false, skip)) {
                play->Drag(d->transform().position(), Above(plate));
                play->Seconds(0.3f);
            }
    if (GameObject* raw = play->Dispenser(true)) play->Drag(raw->transform().position(), Above(play->Find("Grill")));
    std::vector<GameObject*> customers = GameObject::FindGameObjectsWithTag(Tags::kCustomer);
    if (!plates.empty() && !customers.empty())
        play->Drag(plates[0]->transform().position(), customers[0]->transform().position());
    play->Frame();
    return play;
}

// With `drawn` the frame's draw list is read, as a window would; without, as
// the headless runner runs it.
void UnchangedFrame(benchmark::State& state, bool drawn) {
    Play play(true);
    play.Seconds(25);
    play.world().timeScale = 0;
    play.Seconds(1);
    for (auto _ : state) {
        play.Frame();
        if (drawn) benchmark::DoNotOptimize(play.world().LastDrawList().items.data());
    }
    state.counters["items"] = static_cast<double>(play.world().LastDrawList().items.size());
}
BENCHMARK_CAPTURE(UnchangedFrame, Drawn, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UnchangedFrame, NotDrawn, false)->Unit(benchmark::kMicrosecond);

// Times `frame` alone; `between` (untimed) keeps the scene in its state.
template <class Setup, class Timed, class Between>
void TimedFrames(benchmark::State& state, Setup setup, Timed frame, Between between) {
    std::unique_ptr<Play> play = setup();
    double setUpAt = Time::SinceSceneLoad();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        frame(*play);
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        between(*play);
        // Long before customers leave or the game ends, the scene is set up again.
        if (Time::SinceSceneLoad() > setUpAt + 8) {
            play.reset();  // one Engine at a time
            play = setup();
            setUpAt = Time::SinceSceneLoad();
        }
    }
}

void PlayingFrame(benchmark::State& state) {
    TimedFrames(
        state,
        [] {
            auto play = std::make_unique<Play>(true);
            play->Seconds(25);
            return play;
        },
        [](Play& p) {
            p.Frame();
            benchmark::DoNotOptimize(p.world().LastDrawList().items.data());
        },
        [](Play&) {});
}
BENCHMARK(PlayingFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BusyPressFrame(benchmark::State& state, bool drawn) {
    TimedFrames(
        state, BusyKitchen,
        [drawn](Play& p) {
            // Down on a dispenser: the frame in which every pick runs.
            if (GameObject* d = p.Dispenser(false)) p.Down(d->transform().position());
            p.Frame();
            if (drawn) benchmark::DoNotOptimize(p.world().LastDrawList().items.data());
        },
        [](Play& p) {
            if (GameObject* d = p.Dispenser(false)) p.Up(d->transform().position());
            p.Frame();
            p.world().LastDrawList();
        });
}
BENCHMARK_CAPTURE(BusyPressFrame, Drawn, true)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BusyPressFrame, NotDrawn, false)->UseManualTime()->Unit(benchmark::kMicrosecond);

void WholeGame120s(benchmark::State& state) {
    for (auto _ : state) {
        Play play(false);
        play.Seconds(120);
        benchmark::DoNotOptimize(play.world().frameCount);
    }
}
BENCHMARK(WholeGame120s)->Unit(benchmark::kMillisecond);
}  // namespace
