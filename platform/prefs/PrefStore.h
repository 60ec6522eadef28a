#pragma once
// The preference store: the one place where the game keeps what outlives a scene
// or a run (coins, progress, switches). Values are ints, floats or strings per key.
#include <map>
#include <string>
#include <variant>

using PrefValue = std::variant<int, float, std::string>;

class PrefStore {
public:
    virtual ~PrefStore() = default;

    // A key that is absent, or was written with another type, reads as `fallback`.
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual bool HasKey(const std::string& key) const = 0;

    // Each write is durable when the call returns (for stores that persist at
    // all), unless it comes inside a batch, or the disk refuses it: then the
    // value is kept in memory, read back as written, and saved later.
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // Writes between BeginBatch and the matching EndBatch reach the disk together
    // or not at all, when the outermost EndBatch returns. Batches nest. Use
    // them through Prefs::Batch, which can't forget the end.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}

    // Every key with its value, for dumps and tests.
    virtual std::map<std::string, PrefValue> All() const = 0;
};
