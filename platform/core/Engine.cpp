#include "platform/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/World.h"

namespace {
// The one piece of process-wide state the engine keeps: which Engine is current.
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(const Boot& boot) : boot_(boot), random_(boot.seed) {
    Become();
    ownWorld_.reset(new World(*this));
    world_ = ownWorld_.get();
    world_->SetScreenSize(boot.screenWidth, boot.screenHeight);
    world_->SetShuffleTicks(boot.shuffleTicks, boot.seed);
}

Engine::Engine(BorrowedWorld, World* world) : random_(boot_.seed) {
    Become();
    world_ = world;
}

void Engine::Become() {
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // The scene goes first, while every service it may call on its way out is still here.
    world_->DestroyAll();
    ReportLeaks();
    world_->FreeLeftovers();
    ownWorld_.reset();
    sceneLoadListeners_.clear();
    DestroySlots();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) {
        std::fprintf(stderr, "No Engine exists: the engine was used before it was set up.\n");
        std::abort();
    }
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

uint32_t Engine::NextRandom() { return static_cast<uint32_t>(random_()); }

void Engine::SeedRandom(uint32_t seed) { random_.seed(seed); }

void Engine::AddSlot(size_t id, std::unique_ptr<SlotBase> slot, void* value) {
    if (id >= slots_.size()) slots_.resize(id + 1);
    slots_[id] = {std::move(slot), value};
    slotOrder_.push_back(id);
}

void Engine::DropSlot(size_t id) {
    if (id >= slots_.size() || !slots_[id].owner) return;
    // Out of the table before it goes, so its destructor may make a fresh one.
    std::unique_ptr<SlotBase> old = std::move(slots_[id].owner);
    slots_[id].value = nullptr;
    slotOrder_.erase(std::remove(slotOrder_.begin(), slotOrder_.end(), id), slotOrder_.end());
    old.reset();
}

void Engine::DestroySlots() {
    while (!slotOrder_.empty()) DropSlot(slotOrder_.back());
}

void Engine::AddSceneLoadListener(std::function<void(const std::string& scene)> listener) {
    sceneLoadListeners_.push_back(std::move(listener));
}

void Engine::NotifySceneLoad(const std::string& scene) {
    // A listener may add another; that one hears the next load.
    const size_t count = sceneLoadListeners_.size();
    for (size_t i = 0; i < count; ++i) sceneLoadListeners_[i](scene);
}

void Engine::ReportLeaks() {
#ifndef NDEBUG
    // Shutdown destroyed every object it could reach; whatever lives on was made
    // while the scene went away, and nothing will ever destroy it.
    std::vector<std::string> objects = world_->LeftoverObjectNames();
    size_t routines = world_->RunningRoutineCount();
    if (objects.empty() && routines == 0) return;
    std::string names;
    for (const std::string& n : objects) names += (names.empty() ? "" : ", ") + ("'" + n + "'");
    std::fprintf(
        stderr,
        "Engine shutdown: %zu object(s) and %zu timed routine(s) still alive after the scene was destroyed%s%s\n",
        objects.size(), routines, objects.empty() ? "" : ": ", names.c_str());
#endif
}
