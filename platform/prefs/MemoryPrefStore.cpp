/*
 * Keeps preferences in a map in memory, where each value carries its own type. A getter returns
 * its fallback when the key is absent or holds another type.
 */
#include "platform/prefs/MemoryPrefStore.h"

#include <utility>

template <typename T>
const T* MemoryPrefStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int MemoryPrefStore::GetInt(const std::string& key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float MemoryPrefStore::GetFloat(const std::string& key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string MemoryPrefStore::GetString(const std::string& key, const std::string& fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : fallback;
}

// True whatever the stored type, so GetInt may still return its fallback for a key found here.
bool MemoryPrefStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void MemoryPrefStore::SetInt(const std::string& key, int value) { Set(key, value); }

void MemoryPrefStore::SetFloat(const std::string& key, float value) { Set(key, value); }

void MemoryPrefStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

std::map<std::string, PrefValue> MemoryPrefStore::All() const { return values_; }

// Replaces the old value along with its type: after SetInt and then SetFloat on one key, GetInt
// gives the fallback.
void MemoryPrefStore::Set(const std::string& key, PrefValue value) { values_.insert_or_assign(key, std::move(value)); }
