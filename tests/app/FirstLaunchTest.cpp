// The first launch switches sound and music on and marks the setup as done, in
// one transaction: a game killed in the middle must not come back with the
// setup marked done and the switches never written (sound and music off for good).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/PrefKeys.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/GameScene.h"

namespace {

// A store that notes every write and where batches begin and end.
class NotingStore final : public PrefStore {
public:
    int GetInt(const std::string& key, int fallback) const override { return values_.GetInt(key, fallback); }
    float GetFloat(const std::string& key, float fallback) const override { return values_.GetFloat(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        return values_.GetString(key, fallback);
    }
    bool HasKey(const std::string& key) const override { return values_.HasKey(key); }
    void SetInt(const std::string& key, int value) override { Note(key + "=" + std::to_string(value), key, value); }
    void SetFloat(const std::string& key, float value) override { Note(key, key, value); }
    void SetString(const std::string& key, const std::string& value) override { Note(key + "=" + value, key, value); }
    std::map<std::string, PrefValue> All() const override { return values_.All(); }
    void BeginBatch() override { notes.push_back("begin"); }
    void EndBatch() override { notes.push_back("end"); }

    std::vector<std::string> notes;

private:
    void Note(const std::string& note, const std::string& key, PrefValue value) {
        notes.push_back(note);
        values_.Set(key, std::move(value));
    }
    MemoryPrefStore values_;
};

TEST(FirstLaunchTest, TheSetupIsOneBatchWithTheMarkAndBothSwitches) {
    GameScene h;
    NotingStore store;
    Prefs::Use(&store);
    h.AddAudioPlayers();
    EXPECT_EQ(store.notes, (std::vector<std::string>{"begin", std::string(PrefKeys::kInited) + "=1",
                                                     std::string(PrefKeys::kSoundState) + "=1",
                                                     std::string(PrefKeys::kMusicState) + "=1", "end"}));
    Prefs::Use(nullptr);
}

TEST(FirstLaunchTest, ALaterLaunchWritesNothing) {
    GameScene h;
    NotingStore store;
    store.SetInt(PrefKeys::kInited, 1);
    store.notes.clear();
    Prefs::Use(&store);
    h.AddAudioPlayers();
    EXPECT_TRUE(store.notes.empty());
    Prefs::Use(nullptr);
}

}  // namespace
