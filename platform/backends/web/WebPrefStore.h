#pragma once
// The preference store of the web build: the browser's localStorage (see
// WebValueText for how a value is written). Everything is read once at start-up
// into memory; each write goes to localStorage before the call returns, and a
// batch goes in one step, all or nothing. A stored value that cannot be read
// counts as absent (the game's default) and is named on the console.
//
// A write the browser refuses (storage full, switched off) keeps its value in
// memory for the rest of the visit and waits in the page, which tries it again
// with every later write and when the page is hidden or closed. The player is
// told so by a line over the game, once, and again when it is stored after all.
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

    // How long the lines over the game stay: long enough to read, not so long
    // that they hide the money and the clock for the whole game.
    static constexpr int kRefusedSeconds = 12;
    static constexpr int kSavedAgainSeconds = 6;

private:
    void Load();
    void Write(const std::string& key, const PrefValue& value);
    void Commit();

    MemoryPrefStore memory_;
    int batchDepth_ = 0;
    int queued_ = 0;
    bool refused_ = false;  // the player was told that the browser refuses to save
};
