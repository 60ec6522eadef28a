// The web store on a page the test stands in for: its localStorage, the writes
// that wait when the browser refuses them, the line over the game and the
// console. The page's side of the contract is played in the browser test.
#include "platform/backends/web/WebPrefStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

struct FakePage {
    std::vector<std::pair<std::string, std::string>> storage;  // localStorage, in its order
    // A second write to a key before a commit replaces the first, so one value per key goes on to
    // storage.
    std::map<std::string, std::string> waiting;                // writes not stored yet
    bool refuses = false;                                      // storage full, or switched off
    std::vector<std::pair<std::string, int>> notices;          // lines over the game, with their seconds
    std::vector<std::string> console;
};

FakePage page;  // the one page the functions below stand for

// The buffer comes from malloc and is not freed here, so it passes to the caller. The length goes
// out through bytes because the text may hold a NUL; the added end byte is not counted.
char* Copy(const std::string& text, int* bytes) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    *bytes = static_cast<int>(text.size());
    return copy;
}

// Looks only in storage, so a write still waiting shows as "(none)", just like a key never
// written.
std::string Stored(const std::string& key) {
    for (const auto& [k, v] : page.storage)
        if (k == key) return v;
    return "(none)";
}

}  // namespace

extern "C" {
int bistro_web_store_count(void) { return static_cast<int>(page.storage.size()); }
char* bistro_web_store_key(int index, int* bytes) { return Copy(page.storage[index].first, bytes); }
char* bistro_web_store_value(int index, int* bytes) { return Copy(page.storage[index].second, bytes); }
// Both texts are built from their byte counts, not up to the first NUL, and nothing reaches
// storage before a commit.
void bistro_web_store_put(const char* key, int keyBytes, const char* value, int valueBytes) {
    page.waiting[std::string(key, keyBytes)] = std::string(value, valueBytes);
}
// Returns how many writes are still waiting, so 0 means all are stored. A refusal leaves them in
// place, and the next accepted commit stores old and new together.
int bistro_web_store_commit(void) {
    if (page.refuses) return static_cast<int>(page.waiting.size());
    for (const auto& [key, value] : page.waiting) {
        bool replaced = false;
        // A known key is replaced in place, so the indexes handed out for reading do not shift; a
        // new one goes to the end.
        for (auto& entry : page.storage)
            if (entry.first == key) entry.second = value, replaced = true;
        if (!replaced) page.storage.emplace_back(key, value);
    }
    page.waiting.clear();
    return 0;
}
void bistro_web_notice(const char* message, int seconds) { page.notices.emplace_back(message, seconds); }
void bistro_web_warn(const char* message) { page.console.emplace_back(message); }
}

namespace {

class WebPrefStoreTest : public ::testing::Test {
protected:
    // The page is one global, so without this a test would start with the storage, notices and
    // refusal left by the one before.
    void SetUp() override { page = FakePage{}; }
};

TEST_F(WebPrefStoreTest, ADamagedValueReadsAsTheDefaultAndItsKeyIsNamedOnce) {
    // The s suffix keeps the bytes after the NUL: this value is 8 bytes long, where a plain
    // literal would end at "int:1" and read as 1.
    page.storage = {{"bistro-rush/PlayerMoney", "int:1\0 2"s},
                    {"bistro-rush/AvailableCandy", "int:3"},
                    {"another-game/PlayerMoney", "int:9"},
                    {"bistro-rush/Level-1", "float:61.5"},
                    {"bistro-rush/PlayerMoney\0x"s, "int:4"}};
    WebPrefStore store;
    EXPECT_EQ(store.GetInt("PlayerMoney", -1), -1);
    EXPECT_FALSE(store.HasKey("PlayerMoney"));
    EXPECT_EQ(store.GetInt("AvailableCandy"), 3);
    EXPECT_EQ(store.GetFloat("Level-1"), 61.5f);
    EXPECT_EQ(store.GetInt("PlayerMoney\0x"s), 4) << "a key with a NUL inside is a key of its own";
    // GetInt and HasKey both met the damaged key, yet there is one line, and the other game's
    // entry adds none.
    ASSERT_EQ(page.console.size(), 1u);
    EXPECT_NE(page.console[0].find("\"PlayerMoney\""), std::string::npos) << page.console[0];
    EXPECT_NE(page.console[0].find("\"int:1\\u0000 2\""), std::string::npos) << page.console[0];
    EXPECT_TRUE(page.notices.empty());
}

TEST_F(WebPrefStoreTest, ARefusedWriteIsKeptSaidOnceAndStoredWithALaterOne) {
    WebPrefStore store;
    page.refuses = true;
    store.SetInt("PlayerMoney", 600);
    store.SetInt("AvailableCandy", 2);
    EXPECT_EQ(store.GetInt("PlayerMoney"), 600) << "the game goes on with what it set";
    ASSERT_EQ(page.notices.size(), 1u) << "said once, not at every write";
    EXPECT_NE(page.notices[0].first.find("refuses to save the game"), std::string::npos) << page.notices[0].first;
    EXPECT_EQ(page.notices[0].second, WebPrefStore::kRefusedSeconds);
    EXPECT_EQ(Stored("bistro-rush/PlayerMoney"), "(none)");

    page.refuses = false;
    // The page accepts again, but only the commit at the end of the batch stores the two refused
    // writes, along with gameMode.
    store.BeginBatch();
    store.SetString("gameMode", "FREEPLAY");
    EXPECT_EQ(page.notices.size(), 1u) << "nothing is stored before the batch ends";
    store.EndBatch();
    EXPECT_EQ(Stored("bistro-rush/PlayerMoney"), "int:600");
    EXPECT_EQ(Stored("bistro-rush/AvailableCandy"), "int:2");
    EXPECT_EQ(Stored("bistro-rush/gameMode"), "string:FREEPLAY");
    ASSERT_EQ(page.notices.size(), 2u);
    EXPECT_NE(page.notices[1].first.find("saves the game again"), std::string::npos) << page.notices[1].first;
    EXPECT_EQ(page.notices[1].second, WebPrefStore::kSavedAgainSeconds);
    store.SetInt("PlayerMoney", 700);
    EXPECT_EQ(page.notices.size(), 2u) << "nothing more to say while the browser stores";
}

TEST_F(WebPrefStoreTest, TextsWithANulInsideAreStoredWhole) {
    {
        // This store is gone before the second one is made, so the text has to come back through
        // the page.
        WebPrefStore store;
        store.SetString("gameMode", "FREE\0PLAY"s);
    }
    EXPECT_EQ(Stored("bistro-rush/gameMode"), "string:FREE\0PLAY"s);
    WebPrefStore reloaded;
    EXPECT_EQ(reloaded.GetString("gameMode"), "FREE\0PLAY"s);
}

}  // namespace
