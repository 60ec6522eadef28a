// When the disk refuses a write, nothing the player did is lost for the run and
// nothing waits: the value stays in memory, the player is told once per cause
// (naming the file and the reason), and the store tries again at the next
// write and when it closes. Each case plays the refusal for real: a second
// process holding the file, a file size limit standing for a full disk, a
// player without the right to write the file.
#include "platform/prefs/PrefStoreOpener.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/platform/prefs/ChildProcess.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace {

::testing::AssertionResult Mentions(const std::string& message, const std::string& part) {
    if (message.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << message << "\" does not mention \"" << part << "\"";
}

std::unique_ptr<SqlitePrefStore> OpenStore(const std::string& path) {
    SqlitePrefStore::Opened opened = SqlitePrefStore::Open(path);
    EXPECT_EQ(opened.problem, SqlitePrefStore::Problem::None) << opened.reason;
    return std::move(opened.store);
}

TEST(SqlitePrefStoreFailureTest, AStoreHeldByAnotherProcessKeepsTheValueAndSavesItOnceFree) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    auto store = OpenStore(path);
    std::vector<std::string> told;
    store->SetReporter([&](const std::string& m) { told.push_back(m); });
    store->SetInt("PlayerMoney", 1);

    OtherWriter other(path);
    ASSERT_TRUE(other.Holding());
    store->SetInt("PlayerMoney", 2);
    store->SetInt("PlayerMoney", 3);
    store->SetInt("shopItem-1", 1);
    EXPECT_EQ(store->GetInt("PlayerMoney"), 3) << "the game goes on with what it set";
    EXPECT_EQ(store->UnsavedCount(), 2u);
    ASSERT_EQ(told.size(), 1u) << "told once, not at every write";
    EXPECT_TRUE(Mentions(told[0], path + " could not be written"));
    EXPECT_TRUE(Mentions(told[0], "in use by another process"));
    EXPECT_EQ(OpenStore(path)->GetInt("PlayerMoney"), 1) << "nothing of the refused writes is on disk yet";

    other.Release();
    store->SetInt("AvailableCandy", 4);
    EXPECT_EQ(store->UnsavedCount(), 0u);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(Mentions(told[1], "written again"));
    auto reopened = OpenStore(path);
    EXPECT_EQ(reopened->GetInt("PlayerMoney"), 3);
    EXPECT_EQ(reopened->GetInt("shopItem-1"), 1);
    EXPECT_EQ(reopened->GetInt("AvailableCandy"), 4);
}

// The game may end while the other process still holds the file for a moment:
// the store's close tries once more.
TEST(SqlitePrefStoreFailureTest, WhatIsUnsavedAtCloseIsWrittenThen) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    {
        auto store = OpenStore(path);
        store->SetReporter([](const std::string&) {});
        store->SetInt("PlayerMoney", 1);
        OtherWriter other(path);
        ASSERT_TRUE(other.Holding());
        store->SetInt("PlayerMoney", 50);
        other.Release();
    }
    EXPECT_EQ(OpenStore(path)->GetInt("PlayerMoney"), 50);
}

// A file size limit makes the disk refuse writes past it as a full disk would.
TEST(SqlitePrefStoreFailureTest, AFullDiskKeepsTheValueSaysSoOnceAndSavesWhenThereIsRoom) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    const std::string big(100000, 'b');
    ChildResult child = RunInChild([&](const auto& say) {
        auto store = OpenStore(path);
        std::vector<std::string> told;
        store->SetReporter([&](const std::string& m) { told.push_back(m); });
        store->SetInt("PlayerMoney", 1);
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit small = limit;
        small.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        store->SetString("gameMode", big);
        store->SetInt("PlayerMoney", 7);
        say("reads " + std::to_string(store->GetString("gameMode") == big) + " " +
            std::to_string(store->GetInt("PlayerMoney")) + " unsaved " + std::to_string(store->UnsavedCount()));
        setrlimit(RLIMIT_FSIZE, &limit);
        store->SetInt("shopItem-1", 1);
        say("unsaved after " + std::to_string(store->UnsavedCount()));
        for (const std::string& m : told) say("told " + m);
    });
    ASSERT_EQ(child.exitCode, 0) << child.said;
    EXPECT_TRUE(Mentions(child.said, "reads 1 7 unsaved 2\n"));
    EXPECT_TRUE(Mentions(child.said, "unsaved after 0\n"));
    EXPECT_TRUE(Mentions(child.said, "told Preference store " + path + " could not be written (the disk is full"));
    EXPECT_EQ(child.said.find("could not be written", child.said.find("could not be written") + 1), std::string::npos)
        << "told once: " << child.said;
    EXPECT_TRUE(Mentions(child.said, "written again"));
    auto reopened = OpenStore(path);
    EXPECT_EQ(reopened->GetString("gameMode"), big);
    EXPECT_EQ(reopened->GetInt("PlayerMoney"), 7);
    EXPECT_EQ(reopened->GetInt("shopItem-1"), 1);
}

constexpr uid_t kNobody = 65534;

// Run as another account, which the file's permissions keep from writing it.
void BecomeNobody() {
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(5);
}

struct ReadOnlyCase {
    const char* name;
    std::vector<const char*> readOnlyFiles;  // beside the store, owned by root, mode 0644
    bool folderWritable;
    const char* namedAsReadOnly;  // the store's path with this added
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.name; }

class ReadOnlyStoreTest : public ::testing::TestWithParam<ReadOnlyCase> {};

// The player's progress shows, with a message that says which file can't be
// written; what changes during the run lives in memory and the file keeps its
// bytes.
TEST_P(ReadOnlyStoreTest, IsReadAndShownAndSaysWhichFileCantBeWritten) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    OpenStore(path)->SetInt("PlayerMoney", 120);
    for (const char* suffix : GetParam().readOnlyFiles) WriteBytes(path + suffix, "");
    if (GetParam().folderWritable) {
        fs::permissions(dir.Path(), fs::perms::all);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    } else {
        fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    }
    ChildResult child = RunInChild([&](const auto& say) {
        BecomeNobody();
        std::vector<std::string> messages;
        auto store = OpenPrefStore(path, messages);
        auto* file = dynamic_cast<SqlitePrefStore*>(store.get());
        say("file store " + std::to_string(file != nullptr) + " read-only " + std::to_string(file && file->ReadOnly()));
        say("coins " + std::to_string(store->GetInt("PlayerMoney")));
        for (const std::string& m : messages) say("message " + m);
        if (file) file->SetReporter([&](const std::string& m) { say("told " + m); });
        store->SetInt("PlayerMoney", 5);
        say("coins now " + std::to_string(store->GetInt("PlayerMoney")));
    });
    ASSERT_EQ(child.exitCode, 0) << child.said;
    EXPECT_TRUE(Mentions(child.said, "file store 1 read-only 1\n"));
    EXPECT_TRUE(Mentions(child.said, "coins 120\n"));
    EXPECT_TRUE(Mentions(child.said, "message Preference store " + path + " can only be read (the file " + path +
                                         GetParam().namedAsReadOnly + " is read-only)"));
    EXPECT_TRUE(Mentions(child.said, "coins now 5\n"));
    EXPECT_TRUE(
        Mentions(child.said, "told Preference store " + path + ": 1 setting changed this run could not be saved"));
    EXPECT_EQ(child.said.find("could not be written"), std::string::npos) << "told at open, not again at each write";
    EXPECT_EQ(OpenStore(path)->GetInt("PlayerMoney"), 120);
}

INSTANTIATE_TEST_SUITE_P(SqlitePrefStoreFailureTest, ReadOnlyStoreTest,
                         ::testing::Values(ReadOnlyCase{"FileAndFolder", {}, false, ""},
                                           ReadOnlyCase{"WalAndShmLeftBehind", {"-wal", "-shm"}, true, "-wal"}),
                         [](const ::testing::TestParamInfo<ReadOnlyCase>& info) { return info.param.name; });

// A value in the column of another type (text where a whole number belongs, a
// number too big for an int) reads as the key's default, and the player is told
// which key; the rest of the file reads as written.
TEST(SqlitePrefStoreFailureTest, AValueInTheWrongColumnReadsAsTheDefaultAndIsNamed) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    fs::copy_file(std::string(BISTRO_TEST_FIXTURES) + "/prefs/WrongColumns.sqlite", path);
    SqlitePrefStore::Opened opened = SqlitePrefStore::Open(path);
    ASSERT_TRUE(opened.store) << opened.reason;
    EXPECT_EQ(opened.store->GetInt("userLevelAdvance"), 3);
    EXPECT_EQ(opened.store->GetInt("PlayerMoney", -1), -1);
    EXPECT_EQ(opened.store->GetInt("AvailableCandy", -1), -1);
    EXPECT_EQ(opened.store->GetFloat("Level-2", -1), -1);
    EXPECT_EQ(opened.store->GetString("gameMode", "none"), "none");
    ASSERT_EQ(opened.notes.size(), 4u);
    const std::pair<const char*, const char*> named[] = {{"'PlayerMoney'", "a whole number"},
                                                         {"'AvailableCandy'", "a whole number"},
                                                         {"'Level-2'", "a number"},
                                                         {"'gameMode'", "a text"}};
    for (const auto& [key, type] : named) {
        bool found = false;
        for (const std::string& note : opened.notes)
            found = found || (note.find(key) != std::string::npos &&
                              note.find(std::string("should hold ") + type + " but") != std::string::npos);
        EXPECT_TRUE(found) << key;
    }
}

}  // namespace
