// What the player finds when the game starts on a store it can't write at that
// moment: held by another program, on a full disk, on a read-only file system.
// The saved progress shows in each case; what can be saved later is saved.
#include "platform/prefs/PrefStoreOpener.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/platform/prefs/ChildProcess.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The child's exit code when the system allows no mounts of its own.
constexpr int kNoMounts = 77;

::testing::AssertionResult Mentions(const std::string& text, const std::string& part) {
    if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" does not mention \"" << part << "\"";
}

// A store that a finished run closed cleanly: the file alone, no -wal beside it.
void SaveCoins(const std::string& path, int coins) {
    SqlitePrefStore::Opened opened = SqlitePrefStore::Open(path);
    ASSERT_TRUE(opened.store) << opened.reason;
    opened.store->SetInt("PlayerMoney", coins);
}

int SavedCoins(const std::string& path) {
    SqlitePrefStore::Opened opened = SqlitePrefStore::Open(path);
    EXPECT_TRUE(opened.store) << opened.reason;
    return opened.store ? opened.store->GetInt("PlayerMoney", -1) : -1;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

struct Held {
    const char* name;
    double seconds;  // how long another process keeps the store from being read
    bool toldOfTheWait;
};

void PrintTo(const Held& c, std::ostream* out) { *out << c.name; }

class HeldAtLaunchTest : public ::testing::TestWithParam<Held> {};

TEST_P(HeldAtLaunchTest, IsReadAsSoonAsItIsFreeAndKeepsTheRun) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    SaveCoins(path, 120);
    ExclusiveHolder holder(path, GetParam().seconds);
    ASSERT_TRUE(holder.Holding());

    std::vector<std::string> messages, told;
    auto store = OpenPrefStore(path, messages, [&](const std::string& m) { told.push_back(m); });
    auto* file = dynamic_cast<SqlitePrefStore*>(store.get());
    ASSERT_NE(file, nullptr) << Joined(messages);
    EXPECT_EQ(store->GetInt("PlayerMoney"), 120) << "the saved coins show";
    EXPECT_TRUE(messages.empty()) << Joined(messages);
    if (GetParam().toldOfTheWait) {
        ASSERT_EQ(told.size(), 2u) << "told while it waited, and when it could read: " << Joined(told);
        EXPECT_TRUE(Mentions(told[0], "Preference store " + path + " is in use by another process"));
        EXPECT_TRUE(Mentions(told[0], "the game waits for it"));
        EXPECT_TRUE(Mentions(told[1], "free again"));
    } else {
        EXPECT_TRUE(told.empty()) << "a wait shorter than 2 s goes unsaid: " << Joined(told);
    }
    store->SetInt("PlayerMoney", 2120);
    EXPECT_EQ(file->UnsavedCount(), 0u) << file->LastWriteError();
    store.reset();
    EXPECT_EQ(SavedCoins(path), 2120);
}

// The player hears of a wait from 2 s on; the store used to give up at 2 s.
INSTANTIATE_TEST_SUITE_P(PrefStoreLaunchTest, HeldAtLaunchTest,
                         ::testing::Values(Held{"ForLessThanTheToldWait", 1.7, false},
                                           Held{"PastTheToldWait", 2.5, true}),
                         [](const ::testing::TestParamInfo<Held>& info) { return info.param.name; });

struct FullDisk {
    const char* name;
    int savedCoins;        // what the store holds; -1 for no store yet (the first launch)
    rlim_t fileSizeLimit;  // a limit below what the launch must write makes the disk refuse as a full one would
};

void PrintTo(const FullDisk& c, std::ostream* out) { *out << c.name; }

class FullDiskAtLaunchTest : public ::testing::TestWithParam<FullDisk> {};

TEST_P(FullDiskAtLaunchTest, ShowsTheProgressSaysSoOnceAndSavesTheRunWhenThereIsRoom) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    const FullDisk& disk = GetParam();
    if (disk.savedCoins >= 0) SaveCoins(path, disk.savedCoins);
    ChildResult child = RunInChild([&](const auto& say) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit full = limit;
        full.rlim_cur = disk.fileSizeLimit;
        setrlimit(RLIMIT_FSIZE, &full);
        std::vector<std::string> messages;
        auto store = OpenPrefStore(path, messages);
        auto* file = dynamic_cast<SqlitePrefStore*>(store.get());
        say("file store " + std::to_string(file != nullptr) + " coins " + std::to_string(store->GetInt("PlayerMoney")));
        for (const std::string& m : messages) say("message " + m);
        if (file) file->SetReporter([&](const std::string& m) { say("told " + m); });
        store->SetInt("PlayerMoney", 2120);
        say("coins now " + std::to_string(store->GetInt("PlayerMoney")));
        setrlimit(RLIMIT_FSIZE, &limit);
        store->SetInt("AvailableCandy", 3);
        if (file) say("unsaved after " + std::to_string(file->UnsavedCount()));
    });
    ASSERT_EQ(child.exitCode, 0) << child.said;
    EXPECT_TRUE(Mentions(child.said, "file store 1 coins " + std::to_string(std::max(disk.savedCoins, 0)) + "\n"));
    EXPECT_TRUE(Mentions(child.said, "message Preference store " + path + " could not be written (the disk is full"));
    EXPECT_TRUE(Mentions(child.said, "coins now 2120\n"));
    EXPECT_FALSE(Mentions(child.said, "told Preference store " + path + " could not be written"))
        << "said once, at launch";
    EXPECT_TRUE(Mentions(child.said, "told Preference store " + path + " is written again"));
    EXPECT_TRUE(Mentions(child.said, "unsaved after 0\n"));
    SqlitePrefStore::Opened reopened = SqlitePrefStore::Open(path);
    ASSERT_TRUE(reopened.store) << reopened.reason;
    EXPECT_EQ(reopened.store->GetInt("PlayerMoney"), 2120);
    EXPECT_EQ(reopened.store->GetInt("AvailableCandy"), 3);
}

// A saved store can't grow the -shm that SQLite reads it through; a first
// launch can't even write the new file's first page.
INSTANTIATE_TEST_SUITE_P(PrefStoreLaunchTest, FullDiskAtLaunchTest,
                         ::testing::Values(FullDisk{"SavedStore", 120, 4096}, FullDisk{"FirstLaunch", -1, 0}),
                         [](const ::testing::TestParamInfo<FullDisk>& info) { return info.param.name; });

TEST(PrefStoreLaunchTest, AStoreOnAReadOnlyFileSystemIsReadAndTheMessageSaysWhy) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    SaveCoins(path, 120);
    ChildResult child = RunInChild([&](const auto& say) {
        if (!MountReadOnlyInThisProcess(dir.Path().string())) _exit(kNoMounts);
        std::vector<std::string> messages;
        auto store = OpenPrefStore(path, messages);
        auto* file = dynamic_cast<SqlitePrefStore*>(store.get());
        say("file store " + std::to_string(file != nullptr) + " read-only " + std::to_string(file && file->ReadOnly()));
        say("coins " + std::to_string(store->GetInt("PlayerMoney")));
        for (const std::string& m : messages) say("message " + m);
    });
    if (child.exitCode == kNoMounts) GTEST_SKIP() << "this system lets the tests make no read-only mount";
    ASSERT_EQ(child.exitCode, 0) << child.said;
    EXPECT_TRUE(Mentions(child.said, "file store 1 read-only 1\n"));
    EXPECT_TRUE(Mentions(child.said, "coins 120\n"));
    EXPECT_TRUE(Mentions(child.said, "message Preference store " + path +
                                         " can only be read (the file system holding " + dir.Path().string() +
                                         " is read-only)"));
    EXPECT_FALSE(Mentions(child.said, "No such file"));
    EXPECT_EQ(SavedCoins(path), 120);
}

}  // namespace
