// Two copies of the game started on one store: only the first one writes it,
// so neither overwrites the coins of the other; the second is told at once, on
// standard error and in the game's log, that the game is already open.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/prefs/SqlitePrefStore.h"
#include "tests/platform/prefs/TempDir.h"

namespace {

constexpr auto kAnswerLimit = std::chrono::seconds(20);

std::string ReadAll(const std::string& path) {
    std::ifstream f(path);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A copy of the game running headless on the store at `prefs`, fed its script
// a line at a time, the way a player's actions come one after another.
class RunningGame {
public:
    RunningGame(const TempDir& dir, const std::string& name, const std::string& prefs)
        : out_(dir.File(name + ".out")), err_(dir.File(name + ".err")) {
        const std::string cmd = std::string(BISTRO_BINARY) + " --headless --scene-file Basic=" + BISTRO_TEST_FIXTURES +
                                "/runner/Basic.json --scene Basic --prefs " + prefs + " --script - >" + out_ + " 2>" +
                                err_;
        pipe_ = popen(cmd.c_str(), "w");
    }
    ~RunningGame() { End(); }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // Runs `steps` and waits until the game has (it echoes `done` after them).
    ::testing::AssertionResult Play(const std::string& steps, const std::string& done) {
        if (pipe_ == nullptr) return ::testing::AssertionFailure() << "the game did not start";
        const std::string lines = steps + "echo \"" + done + "\"\n";
        fputs(lines.c_str(), pipe_);
        fflush(pipe_);
        const auto until = std::chrono::steady_clock::now() + kAnswerLimit;
        while (Out().find(done + "\n") == std::string::npos) {
            if (std::chrono::steady_clock::now() > until)
                return ::testing::AssertionFailure() << "no \"" << done << "\" within 20 s: " << Err();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return ::testing::AssertionSuccess();
    }
    // Ends the script; the game's exit status.
    int End() {
        if (pipe_ == nullptr) return status_;
        const int raw = pclose(pipe_);
        pipe_ = nullptr;
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return status_;
    }
    std::string Out() const { return ReadAll(out_); }
    std::string Err() const { return ReadAll(err_); }

private:
    std::string out_, err_;
    FILE* pipe_ = nullptr;
    int status_ = -1;
};

TEST(TwoCopiesTest, TheSecondCopyIsToldTheGameIsOpenAndNeitherOverwritesTheOthersCoins) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    {
        SqlitePrefStore::Opened opened = SqlitePrefStore::Open(path);
        ASSERT_TRUE(opened.store) << opened.reason;
        opened.store->SetInt("PlayerMoney", 100);
    }
    // Both read 100; the first earns 500, then the second 1500.
    RunningGame first(dir, "first", path);
    ASSERT_TRUE(first.Play("expect-pref PlayerMoney 100\n", "first open"));
    RunningGame second(dir, "second", path);
    ASSERT_TRUE(second.Play("expect-pref PlayerMoney 100\n", "second open"));
    ASSERT_TRUE(first.Play("set-pref PlayerMoney int 600\n", "first earned"));
    ASSERT_TRUE(second.Play("set-pref PlayerMoney int 1600\nexpect-pref PlayerMoney 1600\n", "second earned"));
    EXPECT_EQ(second.End(), 0) << second.Err();
    EXPECT_EQ(first.End(), 0) << first.Err();

    const std::string told = "Bistro Rush is already open: preference store " + path + " is in use by the other copy";
    EXPECT_NE(second.Err().find(told), std::string::npos) << second.Err();
    EXPECT_NE(second.Out().find(told), std::string::npos) << "and in the game's log: " << second.Out();
    EXPECT_NE(second.Err().find("changes in this copy will not be saved"), std::string::npos) << second.Err();
    EXPECT_EQ(first.Err(), "") << "the first copy plays as if alone";
    SqlitePrefStore::Opened stored = SqlitePrefStore::Open(path);
    ASSERT_TRUE(stored.store) << stored.reason;
    EXPECT_EQ(stored.store->GetInt("PlayerMoney"), 600) << "what the copy that writes the store earned, unchanged";
}

}  // namespace
