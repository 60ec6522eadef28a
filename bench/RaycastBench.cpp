// The pointer pick: one ray against every collider of a busy kitchen. Goal: well
// under 2 us among 100 colliders, so dragging can pick every frame.
#include <benchmark/benchmark.h>

#include "platform/EngineComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider.h"
#include "platform/input/Physics.h"

namespace {

// 100 boxes on a 10 x 10 grid, one unit apart; `nested` puts each under a parent
// (as plates, customers and dispensers are), `disabled` switches every other off.
struct Kitchen {
    World world;
    explicit Kitchen(bool nested, bool disabled) {
        InstallEngineServices(world);
        for (int i = 0; i < 100; ++i) {
            GameObject* o = GameObject::Create("Item");
            o->transform().localPosition = {static_cast<float>(i % 10), static_cast<float>(i / 10), 0};
            BoxCollider* box = o->AddComponent<BoxCollider>();
            box->size = {0.8f, 0.8f, 1};
            box->enabled = !(disabled && i % 2);
            if (nested) {
                GameObject* parent = GameObject::Create("Station");
                parent->transform().localScale = {1, 1, 1};
                o->transform().SetParent(&parent->transform());
            }
        }
    }
};

void Pick(benchmark::State& state, bool nested, bool disabled, Vector3 at) {
    Kitchen kitchen(nested, disabled);
    Ray ray{{at.x, at.y, -10}, {0, 0, 1}};
    for (auto _ : state) {
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(ray, hit));
        benchmark::DoNotOptimize(hit);
    }
}

void BM_Raycast100Hit(benchmark::State& s) { Pick(s, false, false, {4, 4, 0}); }
void BM_Raycast100Miss(benchmark::State& s) { Pick(s, false, false, {4.5f, 4.5f, 0}); }
void BM_Raycast100Nested(benchmark::State& s) { Pick(s, true, false, {4, 4, 0}); }
void BM_Raycast100HalfDisabled(benchmark::State& s) { Pick(s, false, true, {4, 4, 0}); }

}  // namespace

BENCHMARK(BM_Raycast100Hit);
BENCHMARK(BM_Raycast100Miss);
BENCHMARK(BM_Raycast100Nested);
BENCHMARK(BM_Raycast100HalfDisabled);
