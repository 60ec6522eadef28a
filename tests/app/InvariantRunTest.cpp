// A checked run of the game binary as the soak meets it: a broken rule ends the
// run with status 3 and one line on standard error naming the frame and the rule;
// without the option the same run goes on; real play keeps every rule.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

struct RunResult {
    int status = -1;
    std::string err;
};

std::string Fixture(const std::string& path) { return std::string(BISTRO_TEST_FIXTURES) + "/" + path; }

std::string ReadAll(const std::string& path) {
    std::ifstream f(path);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Runs the game binary headless with `args` and `script` on standard input.
RunResult RunBistro(const std::string& args, const std::string& script) {
    static int run = 0;
    const std::string dir = testing::TempDir() + "checked-" + std::to_string(::getpid()) + "-" + std::to_string(++run);
    const std::string in = dir + "-in.txt", err = dir + "-err.txt";
    std::ofstream(in) << script;
    const std::string cmd = std::string(BISTRO_BINARY) +
                            " --headless --scene-file Basic=" + Fixture("runner/Basic.json") +
                            " --scene-file Overflow=" + Fixture("invariants/OverflowingScale.json") + " " + args +
                            " --script - <" + in + " >/dev/null 2>" + err;
    const int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(err)};
}

TEST(InvariantRunTest, ABrokenRuleEndsTheRunWithStatusThreeAndOneLine) {
    struct Case {
        std::string args;
        std::string line;
    };
    const Case cases[] = {
        {"--scene Basic --set-pref PlayerMoney=int:-1",
         "bistro: frame 1: broken invariant: stored \"PlayerMoney\" is -1\n"},
        {"--scene Basic --set-pref AvailableCandy=int:-3",
         "bistro: frame 1: broken invariant: stored \"AvailableCandy\" is -3\n"},
        {"--scene Overflow", "bistro: frame 1: broken invariant: object 'Big/Bigger' has a scale that is not finite"},
    };
    for (const Case& c : cases) {
        RunResult r = RunBistro("--check-invariants " + c.args, "frames 5\nexpect-log \"never written\"\n");
        EXPECT_EQ(r.status, 3) << c.args << "\n" << r.err;
        EXPECT_EQ(r.err.rfind(c.line, 0), 0u) << "stderr: " << r.err << "\nexpected: " << c.line;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

TEST(InvariantRunTest, WithoutTheOptionNothingIsChecked) {
    RunResult r = RunBistro("--scene Basic --set-pref PlayerMoney=int:-1", "frames 5\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

// Coins and candy below 0 in a damaged save read as 0 and are set right as the
// game starts, so a checked run keeps every rule from its first frame, each
// count told once on standard error.
TEST(InvariantRunTest, ADamagedSaveKeepsEveryRuleFromTheFirstFrame) {
    for (const char* scene : {"Init", "LevelSelection", "Game"}) {
        RunResult r = RunBistro(std::string("--check-invariants --scene ") + scene +
                                    " --set-pref PlayerMoney=int:-5 --set-pref AvailableCandy=int:-2",
                                "frames 30\nexpect-pref PlayerMoney 0\nexpect-pref AvailableCandy 0\n");
        EXPECT_EQ(r.status, 0) << scene << "\n" << r.err;
        EXPECT_EQ(r.err,
                  "Preference store: key 'PlayerMoney' holds -5, which no count can be; it reads as 0 and is saved "
                  "as 0.\n"
                  "Preference store: key 'AvailableCandy' holds -2, which no count can be; it reads as 0 and is "
                  "saved as 0.\n")
            << scene;
    }
}

// The real game in its three modes, played for a while, breaks no rule.
TEST(InvariantRunTest, RealPlayKeepsEveryRule) {
    for (const char* mode :
         {"--set-pref gameMode=string:FREEPLAY", "--set-pref gameMode=string:FREEPLAY --set-pref IsTutorial=int:1",
          "--set-pref gameMode=string:CAREER --set-pref careerGoalBallance=int:60 "
          "--set-pref careerAvailableTime=int:10 --set-pref availableProducts=int:1 "
          "--set-pref careerProduct_0=int:1"}) {
        RunResult r = RunBistro(std::string("--check-invariants --scene Game ") + mode,
                                "wait 20\ndrag @0,-3 @0,2\ntap @1,1\nwait 5\n");
        EXPECT_EQ(r.status, 0) << mode << "\n" << r.err;
    }
}

}  // namespace
