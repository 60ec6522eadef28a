/*
 * Forwards the static Prefs calls to the store chosen for the current Engine. Store() chooses anew
 * on each call, so Use() takes effect at the next read or write, and no values are copied between
 * stores.
 */
#include "platform/prefs/Prefs.h"

#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPrefStore.h"

namespace {

// The facade's state in the current Engine: the store in use, and the memory
// store that answers until one is set.
struct PrefsState {
    PrefStore* current = nullptr;
    // Use() doesn't clear it, so values written here earlier show again after Use(nullptr).
    MemoryPrefStore builtIn;
};

PrefsState& State() { return Engine::Current().State<PrefsState>(); }

}  // namespace

void Prefs::Use(PrefStore* store) { State().current = store; }

PrefStore& Prefs::Store() {
    PrefsState& s = State();
    return s.current != nullptr ? *s.current : s.builtIn;
}

int Prefs::GetInt(const std::string& key, int fallback) { return Store().GetInt(key, fallback); }

float Prefs::GetFloat(const std::string& key, float fallback) { return Store().GetFloat(key, fallback); }

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    return Store().GetString(key, fallback);
}

bool Prefs::HasKey(const std::string& key) { return Store().HasKey(key); }

void Prefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }

void Prefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }

void Prefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }

// The reference is bound once, so the store must stay alive until the Batch ends, even if Use()
// has switched to another.
Prefs::Batch::Batch() : store_(Store()) { store_.BeginBatch(); }

Prefs::Batch::~Batch() { store_.EndBatch(); }
