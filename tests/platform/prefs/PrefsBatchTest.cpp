// Writes that belong together (a purchase, a level result, the first-launch
// setup) reach the disk together: a kill before the batch ends leaves none of
// them, and once it has ended all of them.
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/platform/prefs/ChildProcess.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <string>

namespace {

std::unique_ptr<SqlitePrefStore> OpenStore(const std::string& path) {
    SqlitePrefStore::Opened opened = SqlitePrefStore::Open(path);
    EXPECT_EQ(opened.problem, SqlitePrefStore::Problem::None) << opened.reason;
    return std::move(opened.store);
}

struct KillPoint {
    const char* name;
    bool endBatchFirst;
    int coinsAfter, itemAfter;  // what a reopened store reads
};

// A purchase played in a child that is killed at the given point.
TEST(PrefsBatchTest, AKillInsideABatchLeavesNoneOfItsWritesAndAfterItAll) {
    const KillPoint points[] = {{"inside the batch", false, 100, 0}, {"after the batch", true, 60, 1}};
    for (const KillPoint& point : points) {
        SCOPED_TRACE(point.name);
        TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        OpenStore(path)->SetInt("PlayerMoney", 100);
        ChildResult child = RunInChild([&](const auto& say) {
            Engine engine;
            auto store = OpenStore(path);
            Prefs::Use(store.get());
            {
                Prefs::Batch purchase;
                Prefs::SetInt("PlayerMoney", 60);
                Prefs::SetInt("shopItem-1", 1);
                say("reads " + std::to_string(Prefs::GetInt("PlayerMoney")) + " " +
                    std::to_string(Prefs::GetInt("shopItem-1")));
                if (!point.endBatchFirst) raise(SIGKILL);
            }
            raise(SIGKILL);
        });
        EXPECT_EQ(child.exitCode, -1) << "the child was killed";
        EXPECT_EQ(child.said, "reads 60 1\n") << "inside a batch the game reads what it wrote";
        auto reopened = OpenStore(path);
        EXPECT_EQ(reopened->GetInt("PlayerMoney"), point.coinsAfter);
        EXPECT_EQ(reopened->GetInt("shopItem-1"), point.itemAfter);
    }
}

// A batch inside a batch (a level result written by code that is itself in a
// batch) commits with the outer one.
TEST(PrefsBatchTest, NestedBatchesCommitWhenTheOutermostEnds) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    Engine engine;
    auto store = OpenStore(path);
    Prefs::Use(store.get());
    {
        Prefs::Batch outer;
        Prefs::SetInt("PlayerMoney", 10);
        {
            Prefs::Batch inner;
            Prefs::SetFloat("Level-1", 42.5f);
        }
        EXPECT_FALSE(OpenStore(path)->HasKey("Level-1")) << "the inner end commits nothing";
        EXPECT_EQ(store->UnsavedCount(), 2u);
    }
    auto reopened = OpenStore(path);
    EXPECT_EQ(reopened->GetInt("PlayerMoney"), 10);
    EXPECT_EQ(reopened->GetFloat("Level-1"), 42.5f);
    Prefs::Use(nullptr);
}

// A store that keeps nothing has nothing to batch: the writes simply land.
TEST(PrefsBatchTest, TheBuiltInStoreTakesBatchedWritesAtOnce) {
    Engine engine;
    Prefs::Batch batch;
    Prefs::SetInt("PlayerMoney", 3);
    EXPECT_EQ(Prefs::GetInt("PlayerMoney"), 3);
}

}  // namespace
