#include "platform/prefs/Prefs.h"

#include "platform/prefs/MemoryPrefStore.h"

namespace {

PrefStore* current = nullptr;

PrefStore& BuiltInStore() {
    static MemoryPrefStore store;
    return store;
}

}  // namespace

void Prefs::Use(PrefStore* store) {
    current = store;
}

PrefStore& Prefs::Store() {
    return current != nullptr ? *current : BuiltInStore();
}

int Prefs::GetInt(const std::string& key, int fallback) {
    return Store().GetInt(key, fallback);
}

float Prefs::GetFloat(const std::string& key, float fallback) {
    return Store().GetFloat(key, fallback);
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    return Store().GetString(key, fallback);
}

bool Prefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}

void Prefs::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}

void Prefs::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
