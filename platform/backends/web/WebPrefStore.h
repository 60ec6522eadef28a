#pragma once
// The preference store of the web build: the browser's localStorage (see
// WebValueText for how a value is written). Everything is read once at start-up
// into memory; each write goes to localStorage before the call returns, and a
// batch goes in one step, all or nothing. A stored value that cannot be read
// counts as absent (the game's default) and is reported on the console; a
// write the browser refuses (storage full, private mode) is reported too, and the
// value is kept for the rest of this visit.
#include <string>
#include <vector>

#include "platform/prefs/MemoryPrefStore.h"

class WebPrefStore final : public PrefStore {
public:
    WebPrefStore();

    int GetInt(const std::string& key, int fallback = 0) const override { return memory_.GetInt(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0.0f) const override {
        return memory_.GetFloat(key, fallback);
    }
    std::string GetString(const std::string& key, const std::string& fallback = "") const override {
        return memory_.GetString(key, fallback);
    }
    bool HasKey(const std::string& key) const override { return memory_.HasKey(key); }

    void SetInt(const std::string& key, int value) override { Write(key, value); }
    void SetFloat(const std::string& key, float value) override { Write(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Write(key, value); }

    void BeginBatch() override { ++batchDepth_; }
    void EndBatch() override;

    std::map<std::string, PrefValue> All() const override { return memory_.All(); }

private:
    void Load();
    void Write(const std::string& key, const PrefValue& value);
    void Commit();

    MemoryPrefStore memory_;
    int batchDepth_ = 0;
    int queued_ = 0;
};
