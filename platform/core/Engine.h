#pragma once
// One running engine: the World with its objects and clock, the log, the random
// numbers, and the state of every engine service (preferences, sound, scenes,
// templates, the live lists of cameras and colliders). Exactly one Engine is
// current at a time; the static facades the game calls (Time, Prefs, Random,
// Log, Audio, SceneManager, GameObject::Find...) all talk to it, and nothing else
// in the engine is global. Destroying the Engine ends the run: its scene goes,
// then its services, and the Engine that was current before it comes back.
//
// Services above core keep their state in typed slots of the Engine (State<T>),
// so this header needs none of their headers. The game keeps its own per-run and
// per-game state in the same slots.
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Boot.h"
#include "platform/core/LogTail.h"
#include "platform/core/TypeIds.h"

class World;

class Engine {
public:
    // Sets up the core (screen, seed, shuffled ticks) and becomes current. The
    // services above core are wired by StartEngine (platform/EngineComponents.h).
    explicit Engine(const Boot& boot = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();  // aborts with a message when no Engine exists
    static bool HasCurrent();

    // The World in use: the engine's own, or a test's World made inside it.
    World& world() { return *world_; }
    const Boot& boot() const { return boot_; }

    LogTail& log() { return log_; }
    // A number for each World made in this Engine, never the same twice, so a view
    // kept of one World is never taken for a view of the next.
    uint64_t NextWorldSerial() { return ++worldSerials_; }
    uint32_t NextRandom();
    void SeedRandom(uint32_t seed);

    // The state of type T, made on first use and destroyed with the Engine
    // (slots go in the reverse order of their making, after the World).
    // A slot is found by its type's number (TypeIds), an index into a vector:
    // the game asks for its session many times a frame.
    template <class T>
    T& State() {
        const size_t id = TypeIds<SlotBase>::Of<T>();
        if (id < slots_.size() && slots_[id].value) return *static_cast<T*>(slots_[id].value);
        return ResetState<T>();
    }
    // A fresh T in place of the old one (the old one is destroyed first).
    template <class T>
    T& ResetState() {
        const size_t id = TypeIds<SlotBase>::Of<T>();
        DropSlot(id);
        auto slot = std::make_unique<Slot<T>>();
        T& value = slot->value;
        AddSlot(id, std::move(slot), &value);
        return value;
    }

    // Called on every scene load, after the old scene's objects are destroyed and
    // before the new scene's objects are built.
    void AddSceneLoadListener(std::function<void(const std::string& scene)> listener);
    void NotifySceneLoad(const std::string& scene);

private:
    friend class World;
    struct BorrowedWorld {};
    // For a World made on its own while no Engine exists: it brings this Engine
    // with it and owns it.
    Engine(BorrowedWorld, World* world);

    struct SlotBase {
        virtual ~SlotBase() = default;
    };
    template <class T>
    struct Slot : SlotBase {
        T value{};
    };
    struct SlotEntry {
        std::unique_ptr<SlotBase> owner;
        void* value = nullptr;  // the T inside owner, or null for an empty slot
    };
    void AddSlot(size_t id, std::unique_ptr<SlotBase> slot, void* value);
    void DropSlot(size_t id);
    void Become();
    void ReportLeaks();
    void DestroySlots();

    Boot boot_;
    Engine* previous_ = nullptr;
    std::unique_ptr<World> ownWorld_;
    World* world_ = nullptr;
    LogTail log_;
    std::mt19937 random_;
    uint64_t worldSerials_ = 0;
    std::vector<SlotEntry> slots_;   // indexed by TypeIds<SlotBase>
    std::vector<size_t> slotOrder_;  // making order, for destruction
    std::vector<std::function<void(const std::string&)>> sceneLoadListeners_;
};
