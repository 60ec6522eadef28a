// What every preference store must do, run against both the memory store and
// the SQLite store. "Reopen" is a no-op for the memory store and a close and
// reload from disk for the SQLite one, so each check also proves the file
// keeps the value and its type.
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

class MemoryStoreMaker {
public:
    PrefStore& Store() { return store_; }
    PrefStore& Reopen() { return store_; }

private:
    MemoryPrefStore store_;
};

class SqliteStoreMaker {
public:
    SqliteStoreMaker() { Reopen(); }
    PrefStore& Store() { return *store_; }
    PrefStore& Reopen() {
        store_.reset();  // closes the file before it is opened again
        SqlitePrefStore::Opened opened = SqlitePrefStore::Open(dir_.File("prefs.sqlite"));
        EXPECT_EQ(opened.problem, SqlitePrefStore::Problem::None) << opened.reason;
        store_ = std::move(opened.store);
        return *store_;
    }

private:
    TempDir dir_;
    std::unique_ptr<SqlitePrefStore> store_;
};

void Write(PrefStore& store, const std::string& key, const PrefValue& value) {
    if (auto i = std::get_if<int>(&value)) store.SetInt(key, *i);
    if (auto f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    if (auto s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

// Fallbacks no test writes, so a fallback can't be mistaken for a stored value.
constexpr int kIntFallback = -777;
constexpr float kFloatFallback = -7.5f;
const std::string kStringFallback = "fallback";

// Reads `key` with all three getters: only the one matching the written type
// may see the value.
void ExpectOnlyTypeReads(const PrefStore& store, const std::string& key, const PrefValue& written) {
    auto i = std::get_if<int>(&written);
    auto f = std::get_if<float>(&written);
    auto s = std::get_if<std::string>(&written);
    EXPECT_EQ(store.GetInt(key, kIntFallback), i ? *i : kIntFallback) << key;
    EXPECT_EQ(store.GetFloat(key, kFloatFallback), f ? *f : kFloatFallback) << key;
    EXPECT_EQ(store.GetString(key, kStringFallback), s ? *s : kStringFallback) << key;
    EXPECT_TRUE(store.HasKey(key)) << key;
}

template <typename Maker>
class PrefStoreContractTest : public ::testing::Test {
protected:
    Maker maker;
};

using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
class StoreNames {
public:
    template <typename T>
    static std::string GetName(int) {
        return std::is_same_v<T, MemoryStoreMaker> ? "Memory" : "Sqlite";
    }
};
TYPED_TEST_SUITE(PrefStoreContractTest, StoreMakers, StoreNames);

TYPED_TEST(PrefStoreContractTest, AbsentKeyReadsAsFallbackForEveryType) {
    PrefStore& store = this->maker.Store();
    EXPECT_FALSE(store.HasKey("PlayerMoney"));
    EXPECT_EQ(store.GetInt("PlayerMoney", kIntFallback), kIntFallback);
    EXPECT_EQ(store.GetFloat("PlayerMoney", kFloatFallback), kFloatFallback);
    EXPECT_EQ(store.GetString("PlayerMoney", kStringFallback), kStringFallback);
    EXPECT_EQ(store.GetInt("PlayerMoney"), 0);
    EXPECT_EQ(store.GetString("PlayerMoney"), "");
    EXPECT_TRUE(store.All().empty());
}

// Values that sit on the edges of each type: zero and empty values must not be
// confused with absence, and a value equal to another type's fallback must not
// leak through that type's getter.
TYPED_TEST(PrefStoreContractTest, ValueIsReadOnlyWithTheTypeItWasWrittenWith) {
    const std::vector<std::pair<std::string, PrefValue>> cases = {
        {"int zero", 0},
        {"int min", std::numeric_limits<int>::min()},
        {"int max", std::numeric_limits<int>::max()},
        {"float zero", 0.0f},
        {"float fraction", 0.1f},
        {"float smallest", std::numeric_limits<float>::denorm_min()},
        {"float largest", std::numeric_limits<float>::max()},
        {"float infinity", -std::numeric_limits<float>::infinity()},
        {"string empty", std::string()},
        {"string digits", std::string("42")},
        {"string with nul", std::string("a\0b", 3)},
        {"string unicode", std::string("crème brûlée 🍰")},
    };
    for (const auto& [key, value] : cases) Write(this->maker.Store(), key, value);
    PrefStore& reopened = this->maker.Reopen();
    for (const auto& [key, value] : cases) ExpectOnlyTypeReads(reopened, key, value);
    EXPECT_EQ(reopened.All().size(), cases.size());
}

TYPED_TEST(PrefStoreContractTest, NanFloatStaysNan) {
    this->maker.Store().SetFloat("Level-3", std::numeric_limits<float>::quiet_NaN());
    PrefStore& reopened = this->maker.Reopen();
    EXPECT_TRUE(std::isnan(reopened.GetFloat("Level-3", 1.0f)));
    EXPECT_EQ(reopened.GetInt("Level-3", kIntFallback), kIntFallback);
}

TYPED_TEST(PrefStoreContractTest, WritingWithANewTypeReplacesTheOldValue) {
    const std::vector<PrefValue> sequence = {7, 2.5f, std::string("FREEPLAY"), 0, std::string(), 0.0f};
    for (const PrefValue& value : sequence) {
        Write(this->maker.Store(), "gameMode", value);
        PrefStore& reopened = this->maker.Reopen();
        ExpectOnlyTypeReads(reopened, "gameMode", value);
        EXPECT_EQ(reopened.All(), (std::map<std::string, PrefValue>{{"gameMode", value}}));
    }
}

TYPED_TEST(PrefStoreContractTest, LatestWriteWins) {
    PrefStore& store = this->maker.Store();
    store.SetInt("PlayerMoney", 10);
    store.SetInt("PlayerMoney", 250);
    store.SetString("gameMode", "CAREER");
    store.SetString("gameMode", "FREEPLAY");
    PrefStore& reopened = this->maker.Reopen();
    EXPECT_EQ(reopened.GetInt("PlayerMoney"), 250);
    EXPECT_EQ(reopened.GetString("gameMode"), "FREEPLAY");
}

// Keys and values must reach the file byte for byte, whatever SQL or quoting
// characters they hold, and keys differing only after a NUL byte stay apart.
TYPED_TEST(PrefStoreContractTest, KeysAndValuesAreStoredVerbatim) {
    const std::vector<std::string> keys = {
        "it's",
        "say \"hi\"",
        "'); DROP TABLE prefs; --",
        "x' OR '1'='1",
        "%_*?[]\\",
        "",
        " padded ",
        "line\nbreak\ttab",
        "nul",
        std::string("nul\0after", 9),
        "ключ-日本",
        std::string(5000, 'k'),
        "Level-1",
        "level-1",
    };
    std::map<std::string, PrefValue> expected;
    for (size_t i = 0; i < keys.size(); ++i) {
        Write(this->maker.Store(), keys[i], static_cast<int>(i));
        std::string value = keys[i] + "; DELETE FROM prefs; '\"";
        Write(this->maker.Store(), keys[i] + "/text", value);
        expected[keys[i]] = static_cast<int>(i);
        expected[keys[i] + "/text"] = value;
    }
    EXPECT_EQ(this->maker.Reopen().All(), expected);
}

}  // namespace
