// Frame loop costs: behaviour ticks, routine resumes and the tag search.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"

namespace {

struct Counter : Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

struct Waiter : Behaviour {
    Routine Loop() {
        for (;;) co_await NextFrame();
    }
};

// One frame of a scene of 1,000 objects with trivial behaviours; per tick figure
// is the frame time divided by 1,000.
void BM_FrameOf1000Behaviours(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) GameObject::Create("o")->AddComponent<Counter>();
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOf1000Behaviours);

// 1,000 routines each resumed once a frame.
void BM_RoutineResume(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        auto* w = GameObject::Create("r")->AddComponent<Waiter>();
        w->StartRoutine(w->Loop());
    }
    for (auto _ : state) world.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RoutineResume);

void BM_FindAllByTag10Among1000(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        GameObject* o = GameObject::Create("o");
        if (i % 100 == 0) o->SetTag("customer");
        else if (i % 2) o->SetTag("ingredient");
    }
    for (auto _ : state) benchmark::DoNotOptimize(GameObject::FindGameObjectsWithTag("customer"));
}
BENCHMARK(BM_FindAllByTag10Among1000);

}  // namespace
