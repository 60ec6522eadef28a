// A game recorded with --record plays again with nothing but the recording:
// the replay prints exactly the log the recorded game printed.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <string>

namespace {
struct RunResult {
    int status = -1;
    std::string out, err;
};

std::string ReadAll(const std::string& path) {
    std::ifstream f(path);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string TempPath(const std::string& name) {
    return testing::TempDir() + "record-" + std::to_string(::getpid()) + "-" + name;
}

RunResult RunBistro(const std::string& args) {
    static int run = 0;
    const std::string base = TempPath(std::to_string(++run));
    const std::string cmd =
        std::string(BISTRO_BINARY) + " --headless " + args + " >" + base + "-out.txt 2>" + base + "-err.txt";
    const int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(base + "-out.txt"), ReadAll(base + "-err.txt")};
}

std::string Script(const std::string& name) { return std::string(BISTRO_TEST_FIXTURES) + "/../scripts/" + name; }
}  // namespace

// A minute of a free-play game served by a script (drags, waits on the log),
// recorded; the recording alone, with its own first line, replays it.
TEST(RecordReplayTest, AMinuteOfPlayReplaysWithTheSameLog) {
    const std::string recording = TempPath("game.script");
    const RunResult played = RunBistro("--script " + Script("serve_one_customer.script") + " --seconds 50 --record " +
                                 recording);
    ASSERT_EQ(played.status, 0) << played.err;
    ASSERT_NE(played.out.find("Order is correct."), std::string::npos) << played.out;

    const RunResult replayed = RunBistro("--script " + recording);
    EXPECT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.out, played.out);
    // The recording carries the options of the game it started.
    const std::string text = ReadAll(recording);
    EXPECT_EQ(text.rfind("#! --scene Game --seed 7 --screen 1080x1800 --set-pref gameMode=string:FREEPLAY\n", 0), 0u)
        << text.substr(0, 200);
}

// Options on the command line win over those of a script's first line.
TEST(RecordReplayTest, TheCommandLineWinsOverTheScriptsFirstLine) {
    const std::string script = TempPath("seed.script");
    std::ofstream(script) << "#! --scene Basic --set-pref coins=int:5\nexpect-pref coins 9\n";
    const std::string basic = std::string(" --scene-file Basic=") + BISTRO_TEST_FIXTURES + "/runner/Basic.json";
    EXPECT_EQ(RunBistro("--script " + script + basic + " --set-pref coins=int:9").status, 0);
    EXPECT_EQ(RunBistro("--script " + script + basic).status, 1);
}

// A script's first line chooses the game, nothing else: a store on disk, a
// dump or a recording is the caller's choice.
TEST(RecordReplayTest, AFirstLineWithAnotherOptionIsRefused) {
    for (const std::string option : {"--prefs /tmp/x.sqlite", "--dump-prefs out.json", "--record r.script", "--headless"}) {
        const std::string script = TempPath("bad.script");
        std::ofstream(script) << "#! --scene Init " << option << "\n";
        const RunResult r = RunBistro("--script " + script);
        EXPECT_EQ(r.status, 2) << option;
        EXPECT_NE(r.err.find(script + ":1: the #! line may carry only"), std::string::npos) << r.err;
    }
}

TEST(RecordReplayTest, ARecordingThatCannotBeWrittenIsABadArgument) {
    const RunResult r = RunBistro("--scene Init --record " + testing::TempDir());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("cannot write the recording"), std::string::npos) << r.err;
}

// Quiet frames rewrite their own line in place, which only a file allows.
TEST(RecordReplayTest, ARecordingIntoAPipeIsABadArgument) {
    const std::string status = TempPath("pipe-status.txt"), err = TempPath("pipe-err.txt");
    const std::string cmd = "( " + std::string(BISTRO_BINARY) + " --headless --scene Init --record /dev/stdout 2>" +
                            err + "; echo $? >" + status + " ) | cat >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(ReadAll(status), "2\n");
    EXPECT_NE(ReadAll(err).find("must be a file"), std::string::npos) << ReadAll(err);
}

// A recorded script's own writes to the store are in the recording, where they ran.
TEST(RecordReplayTest, AScriptsSetPrefIsRecordedBetweenItsFrames) {
    const std::string script = TempPath("writes.script"), recording = TempPath("writes-recorded.script");
    std::ofstream(script) << "frames 3\nset-pref coins int 5\nframes 2\n";
    const std::string basic = std::string(" --scene-file Basic=") + BISTRO_TEST_FIXTURES + "/runner/Basic.json";
    ASSERT_EQ(RunBistro("--scene Basic --script " + script + basic + " --record " + recording).status, 0);
    const std::string text = ReadAll(recording);
    EXPECT_NE(text.find("\nframes 3\nset-pref coins int 5\nframes 2\n"), std::string::npos) << text;
}

// Every key the store held goes into the recording's first line, or is named
// there as left out: a text value longer than a script line, a key with a line
// break. Either way the recording plays again, from the keys it could carry.
TEST(RecordReplayTest, AStoreThatDoesNotFitOnTheFirstLineStillReplays) {
    const std::string recording = TempPath("big-store.script"), dump = TempPath("big-store.json");
    const std::string basic = std::string(" --scene-file Basic=") + BISTRO_TEST_FIXTURES + "/runner/Basic.json";
    const RunResult played = RunBistro("--scene Basic" + basic +
                                       " --set-pref \"huge=string:$(head -c 70000 /dev/zero | tr '\\0' x)\""
                                       " --set-pref \"$(printf 'two\\nlines')=int:1\" --set-pref small=int:3"
                                       " --seconds 0.1 --record " +
                                       recording);
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.err.find("bistro: the stored key \"huge\" does not fit on the first line as --set-pref "
                              "(70012 bytes; a script line holds at most 65536): the recording leaves it out"),
              std::string::npos)
        << played.err;
    const std::string text = ReadAll(recording);
    EXPECT_NE(text.find("\n# the stored key \"two lines\" cannot be written as --set-pref"), std::string::npos)
        << text.substr(0, 300);

    const RunResult replayed = RunBistro("--script " + recording + " --dump-prefs " + dump);
    EXPECT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(ReadAll(dump), "{\"small\": 3}\n");
}
