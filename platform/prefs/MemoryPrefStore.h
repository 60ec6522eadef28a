#pragma once
// A preference store that lives only as long as the process. Used for tests,
// for "--prefs :memory:" runs, as the fallback when the save folder can't be
// written, and as the read cache of the SQLite store.
#include "platform/prefs/PrefStore.h"

#include <map>
#include <string>

class MemoryPrefStore final : public PrefStore {
public:
    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    bool HasKey(const std::string& key) const override;

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    std::map<std::string, PrefValue> All() const override;

    // Stores a value of whichever type it holds; a key's old value and type go.
    void Set(const std::string& key, PrefValue value);

private:
    // The value of `key` if it was last written as a T, else null: a key read
    // with another type than it was written with is treated as absent.
    template <typename T>
    const T* Find(const std::string& key) const;

    std::map<std::string, PrefValue> values_;
};
