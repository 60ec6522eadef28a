// A value the store reported written must still be there when the game is
// killed right after: the write may not sit in a buffer or an open
// transaction. Each test kills a forked child that writes, then reopens.
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

// Exit codes the child uses to say why it stopped early.
constexpr int kChildOpenFailed = 3;

std::unique_ptr<SqlitePrefStore> OpenInChild(const std::string& path) {
    SqlitePrefStore::Opened opened = SqlitePrefStore::Open(path);
    if (!opened.store) _exit(kChildOpenFailed);
    return std::move(opened.store);
}

void ExpectKilled(pid_t child) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

std::unique_ptr<SqlitePrefStore> Reopen(const std::string& path) {
    SqlitePrefStore::Opened opened = SqlitePrefStore::Open(path);
    EXPECT_EQ(opened.problem, SqlitePrefStore::Problem::None) << opened.reason;
    return std::move(opened.store);
}

TEST(SqlitePrefStoreCrashTest, WritesJustBeforeSigkillSurvive) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = OpenInChild(path);
        store->SetString("gameMode", "CAREER");
        store->SetFloat("Level-4", 61.25f);
        store->SetInt("PlayerMoney", 1234);
        raise(SIGKILL);
    }
    ExpectKilled(child);
    auto store = Reopen(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("gameMode"), "CAREER");
    EXPECT_EQ(store->GetFloat("Level-4"), 61.25f);
    EXPECT_EQ(store->GetInt("PlayerMoney"), 1234);
}

// The parent kills the child at a moment the child doesn't choose, while it is
// writing as fast as it can. Every value the child acknowledged must be on
// disk, and the file must not be damaged by the kill landing mid-write.
TEST(SqlitePrefStoreCrashTest, KillDuringAStreamOfWritesKeepsEveryAcknowledgedValue) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(acks[0]);
        auto store = OpenInChild(path);
        for (int coins = 1;; ++coins) {
            store->SetInt("PlayerMoney", coins);
            if (write(acks[1], &coins, sizeof coins) != sizeof coins) _exit(4);
        }
    }
    close(acks[1]);
    int acknowledged = 0;
    while (acknowledged < 50 && read(acks[0], &acknowledged, sizeof acknowledged) == sizeof acknowledged) {}
    kill(child, SIGKILL);
    close(acks[0]);
    ExpectKilled(child);
    ASSERT_EQ(acknowledged, 50);

    auto store = Reopen(path);
    ASSERT_TRUE(store);
    EXPECT_GE(store->GetInt("PlayerMoney"), acknowledged);
}

}  // namespace
