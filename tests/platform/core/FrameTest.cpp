// The frame loop: phase order, Start before the first tick, destruction at the end
// of the frame, handles that read empty, tag order and copies.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

// Each Tracer phase appends here. Objects destroyed with the World may still add lines after a
// test's body, so SetUp clears the list before the next one.
std::vector<std::string> g_trace;

struct Tracer : Behaviour {
    std::string label;
    // Uses the object's name because Awake runs inside AddComponent, before the caller has had a
    // chance to set the label.
    void Awake() override { g_trace.push_back(gameObject()->name() + ".Awake"); }
    void Start() override { g_trace.push_back(label + ".Start"); }
    void Update() override { g_trace.push_back(label + ".Update"); }
    void LateUpdate() override { g_trace.push_back(label + ".LateUpdate"); }
    void OnDestroy() override { g_trace.push_back(label + ".OnDestroy"); }
};

// The label is taken by value so that the coroutine keeps its own copy. The argument is a
// temporary, and a reference to it would dangle by the time step2 runs, a frame later.
Routine TraceRoutine(std::string label) {
    g_trace.push_back(label + ".step1");
    co_await NextFrame();
    g_trace.push_back(label + ".step2");
}

struct Starter : Tracer {
    // Writes a line on each side of StartRoutine, so the trace shows how much of the routine ran
    // inside the call.
    void Start() override {
        Tracer::Start();
        StartRoutine(TraceRoutine(label + ".routine"));
        g_trace.push_back(label + ".afterStartRoutine");
    }
};

Tracer* MakeTracer(const std::string& name) {
    auto* t = GameObject::Create(name)->AddComponent<Tracer>();
    t->label = name;
    return t;
}

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace.clear(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
    }
    // Made before SetUp and destroyed after TearDown, so GameObject::Create has a world throughout
    // each test.
    World world;
};

TEST_F(FrameTest, PhasesRunInFrameOrderAndTheFirstRoutineStepRunsInline) {
    auto* s = GameObject::Create("S")->AddComponent<Starter>();
    s->label = "S";
    // Drops the "S.Awake" line that AddComponent has just written.
    g_trace.clear();
    Step();
    // step1 comes before afterStartRoutine: the routine runs up to its first co_await before
    // StartRoutine returns. In the next frame it resumes between Update and LateUpdate.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"S.Start", "S.routine.step1", "S.afterStartRoutine", "S.Update",
                                                 "S.LateUpdate"}));
    g_trace.clear();
    Step();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"S.Update", "S.routine.step2", "S.LateUpdate"}));
}

TEST_F(FrameTest, AwakeRunsOnCreationAndStartWaitsForTheNextFrameWhenMadeDuringUpdate) {
    struct Spawner : Behaviour {
        void Update() override {
            // The first Step is frame 1, so exactly one child is made, in the middle of that
            // frame's Update phase.
            if (Time::FrameCount() == 1) MakeTracer("Child");
        }
    };
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    Step();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Child.Awake"}));
    g_trace.clear();
    Step();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Child.Start", "Child.Update", "Child.LateUpdate"}));
}

TEST_F(FrameTest, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesThenReadEmpty) {
    Tracer* t = MakeTracer("Doomed");
    Ref<GameObject> handle(t->gameObject());
    Ref<Tracer> component(t);
    Step();
    g_trace.clear();
    Destroy(t->gameObject());
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr) << "searches skip objects marked for destruction";
    Step();
    // OnDestroy is the only line: an object already marked gets no Update or LateUpdate in the
    // frame that removes it.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Doomed.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    // The freed slot is reused by a new object; the old handle must stay empty.
    GameObject* reuse = GameObject::Create("New");
    // Same index, different object: the rest of the id has to tell the two apart, or the old
    // handle would quietly name the new object.
    EXPECT_EQ(reuse->id().index, handle.Id().index);
    EXPECT_FALSE(handle);
}

TEST_F(FrameTest, DelayedDestroyWaitsInScaledTime) {
    GameObject* o = GameObject::Create("Later");
    Ref<GameObject> handle(o);
    Destroy(o, 0.5f);
    // At 1/60 s a frame, 0.5 s is 30 frames. 29 leave the object alive, the 100 at time scale 0
    // add nothing, and the single one after them is the 30th.
    Step(29);
    EXPECT_TRUE(handle);
    world.timeScale = 0;
    Step(100);
    EXPECT_TRUE(handle) << "a paused game does not count toward the delay";
    world.timeScale = 1;
    Step(1);
    EXPECT_FALSE(handle);
}

TEST_F(FrameTest, DestroyingAParentDestroysItsChildren) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&parent->transform());
    Ref<GameObject> childRef(child);
    // Only the parent is marked; the child has to go with it at the end of the same frame.
    Destroy(parent);
    Step();
    EXPECT_FALSE(childRef);
}

TEST_F(FrameTest, TagSearchReturnsCreationOrderAndSkipsInactiveObjects) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    // Tagged in the order c, a, b, so a result of a, b, c can only come from the order of
    // creation.
    c->SetTag("customer");
    a->SetTag("customer");
    b->SetTag("customer");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("customer"), (std::vector<GameObject*>{a, b, c}));
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("customer"), (std::vector<GameObject*>{a, c}));
    a->SetTag("Untagged");
    EXPECT_EQ(GameObject::FindWithTag("customer"), c);
    GameObject* parent = GameObject::Create("parent");
    c->transform().SetParent(&parent->transform());
    // c itself is still active; switching off its parent is enough to hide it from both searches.
    parent->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("customer"), nullptr) << "inactive in the hierarchy";
    EXPECT_EQ(GameObject::Find("c"), nullptr);
}

TEST_F(FrameTest, InactiveObjectsGetNoTicksAndAwakeWaitsForActivation) {
    GameObject* o = GameObject::Create("Sleeper");
    // Switched off before the component is added, so AddComponent can't run Awake. It is held back
    // until the object is activated, and Start follows in the next Step.
    o->SetActive(false);
    auto* t = o->AddComponent<Tracer>();
    t->label = "Sleeper";
    Step(2);
    EXPECT_TRUE(g_trace.empty());
    o->SetActive(true);
    Step();
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"Sleeper.Awake", "Sleeper.Start", "Sleeper.Update", "Sleeper.LateUpdate"}));
}

TEST_F(FrameTest, ShuffledTicksStillRunEveryBehaviourOncePerPhase) {
    world.SetShuffleTicks(true, 7);
    for (int i = 0; i < 20; ++i) MakeTracer("T" + std::to_string(i));
    Step();
    // The first frame also holds the Start lines. The second has only the 20 Updates followed by
    // the 20 LateUpdates, so its first 20 entries are one whole phase.
    g_trace.clear();
    Step();
    std::vector<std::string> updates(g_trace.begin(), g_trace.begin() + 20);
    std::vector<std::string> sorted = updates;
    std::sort(sorted.begin(), sorted.end());
    // unique returns the end only when sorting brought no equal neighbours together. Twenty
    // different Update lines from twenty behaviours means each ran once.
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_NE(updates.front(), "T0.Update") << "seed 7 does not start with the first behaviour";
    for (const auto& u : updates) EXPECT_NE(u.find(".Update"), std::string::npos);
}

}  // namespace

namespace {
TEST(HandleTest, AHandleFromAnEarlierWorldNeverNamesAnObjectOfALaterOne) {
    Ref<GameObject> stale;
    {
        // This World is gone at the closing brace, and the next one starts filling its slots from
        // the beginning. The part of an id beside the index must therefore not repeat from one
        // World to the next.
        World first;
        stale = GameObject::Create("FirstWorldObject");
    }
    World second;
    GameObject* fresh = GameObject::Create("SecondWorldObject");
    EXPECT_EQ(fresh->id().index, stale.Id().index) << "the same slot is used again";
    EXPECT_FALSE(stale);
}
}  // namespace
