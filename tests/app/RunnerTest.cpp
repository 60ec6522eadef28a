// The headless runner as a script author meets it: exit statuses, messages that
// name the script line, preferences in and out, and broken scenes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "common/SceneNames.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/platform/prefs/ChildProcess.h"
#include "tests/platform/prefs/TempDir.h"

namespace {

struct RunResult {
    // Stays -1 when the run did not end by exiting, which no expected status matches.
    int status = -1;
    std::string out, err;
};

std::string Fixture(const std::string& name) { return std::string(BISTRO_TEST_FIXTURES) + "/runner/" + name; }

// A file that can't be opened gives an empty string, so a missing output shows up as a failed
// comparison. The stream buffer iterator keeps blanks and line ends, which the exact comparisons
// below depend on.
std::string ReadAll(const std::string& path) {
    std::ifstream f(path);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Runs the game binary with `args` and `script` on standard input; `shell`
// comes first on the command line (a limit for the run). A run that hangs is
// stopped after a minute, and fails the test instead of holding up the suite.
RunResult RunBistro(const std::string& args, const std::string& script = "", const std::string& shell = "") {
    // CTest runs tests side by side: every run gets files of its own.
    static int run = 0;
    const std::string dir = testing::TempDir() + "runner-" + std::to_string(::getpid()) + "-" + std::to_string(++run);
    const std::string in = dir + "-in.txt", out = dir + "-out.txt", err = dir + "-err.txt";
    std::ofstream(in) << script;
    std::string cmd =
        shell + "timeout 60 " + BISTRO_BINARY + " --headless --scene-file Basic=" + Fixture("Basic.json") +
        " --scene-file Broken=" + Fixture("Broken.json") + " " + args + " <" + in + " >" + out + " 2>" + err;
    int raw = std::system(cmd.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadAll(out);
    r.err = ReadAll(err);
    return r;
}

TEST(RunnerTest, AScriptThatRunsToItsEndExitsZero) {
    // The comment and the blank line come first to show that they are skipped and don't count as
    // failed steps.
    RunResult r = RunBistro("--scene Basic --script -",
                            "# a comment\n\nexpect-text Label \"Hello\"\nexpect-active Box\nexpect-inactive Hidden\n"
                            "tap Box\ndrag Box @0,0\nframes 3\nwait 0.5\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "") << "standard output carries only the game's log";
}

TEST(RunnerTest, AFailedStepExitsOneAndNamesTheScriptLine) {
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"frames 1\nexpect-text Label \"Bye\"\n", "<stdin>:2: \"Label\" shows \"Hello\", expected \"Bye\""},
        {"expect-log \"Order is correct.\"\n", "<stdin>:1: expected a log line containing \"Order is correct.\""},
        {"wait-log \"never\" 0.1\n", "<stdin>:1: no log line containing \"never\" within 0.1 s"},
        {"tap NoSuchThing\n", "<stdin>:1: no active object named \"NoSuchThing\""},
        {"tap tag:customer#2\n", "<stdin>:1: no active object tagged \"customer\" at index 2"},
        {"expect-active Hidden\n", "<stdin>:1: \"Hidden\" is inactive"},
        {"expect-pref PlayerMoney 5\n", "<stdin>:1: preference \"PlayerMoney\" reads nothing"},
        {"fly Box\n", "<stdin>:1: unknown command \"fly\""},
        {"screenshot x.png\n", "<stdin>:1: screenshot needs a window"},
    };
    for (const Case& c : cases) {
        RunResult r = RunBistro("--scene Basic --script -", c.script);
        // Status 1 means that a step of the script failed; arguments, scripts or scenes refused
        // before the run give 2.
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err << "\nexpected: " << c.message;
    }
}

// A mistyped command gets the whole list of commands, each as it is written,
// after the line that named it.
TEST(RunnerTest, AnUnknownCommandListsEveryCommandWithItsUsage) {
    RunResult r = RunBistro("--scene Basic --script -", "frames 1\nfly Box\n");
    EXPECT_EQ(r.status, 1);
    // The message repeats the offending line, indented, between the error and the list of
    // commands.
    const std::string head = "<stdin>:2: unknown command \"fly\"\n    fly Box\nthe commands are:\n";
    // rfind with position 0 can match only at the very start, so nothing may be printed before
    // this head.
    ASSERT_EQ(r.err.rfind(head, 0), 0u) << r.err;
    for (const char* usage : {"    mouse\n", "    touch\n", "    move TARGET [FRAMES]\n", "    drag TARGET TARGET\n",
                              "    wait-log \"TEXT\" [SECONDS]\n", "    expect-no-log \"TEXT\"\n",
                              "    set-pref KEY TYPE VALUE\n", "    screenshot PATH\n"})
        EXPECT_NE(r.err.find(usage, head.size()), std::string::npos) << "missing " << usage << "in\n" << r.err;
}

// Too few or too many words after a command: the line, the command's usage and
// what it takes; nothing of the line has run.
TEST(RunnerTest, AWrongNumberOfArgumentsNamesTheLineAndTheUsage) {
    struct Case {
        std::string script;
        std::string message;
    };
    // The count leaves out the command itself: "move Box 3 4" has 3 arguments. Where an argument
    // is optional, the message gives both accepted counts, as in "1 or 2".
    const Case cases[] = {
        {"tap\n", "<stdin>:1: usage: tap TARGET (tap takes 1 argument, got 0)\n    tap\n"},
        {"frames 1\ndrag Box\n", "<stdin>:2: usage: drag TARGET TARGET (drag takes 2 arguments, got 1)\n"},
        {"press Box\nmove Box 3 4\n", "<stdin>:2: usage: move TARGET [FRAMES] (move takes 1 or 2 arguments, got 3)\n"},
        {"release now\n", "<stdin>:1: usage: release (release takes no arguments, got 1)\n"},
        {"wait-log\n", "<stdin>:1: usage: wait-log \"TEXT\" [SECONDS] (wait-log takes 1 or 2 arguments, got 0)\n"},
        {"expect-no-log a b\n", "<stdin>:1: usage: expect-no-log \"TEXT\" (expect-no-log takes 1 argument, got 2)\n"},
        {"set-pref coins int\n", "<stdin>:1: usage: set-pref KEY TYPE VALUE (set-pref takes 3 arguments, got 2)\n"},
    };
    for (const Case& c : cases) {
        RunResult r = RunBistro("--scene Basic --script -", c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err << "\nexpected: " << c.message;
    }
}

// Numbers in a script are read whole and must be finite: "nan" is no time to wait.
TEST(RunnerTest, ABadNumberInAScriptNamesTheLineAndTheArgument) {
    struct Case {
        std::string script;
        std::string message;
    };
    // Several values sit just outside what a lenient parser would accept: "1x" starts with a
    // number, 2147483648 is one more than a 32-bit int holds, and 1e400 is too large for a double.
    // Each must be refused rather than cut short, wrapped or turned into infinity.
    const Case cases[] = {
        {"frames 1x\n", "<stdin>:1: N must be a whole number, got \"1x\""},
        {"frames 2147483648\n", "<stdin>:1: N must be a whole number, got \"2147483648\""},
        {"wait nan\n", "<stdin>:1: SECONDS must be a number, got \"nan\""},
        {"wait inf\n", "<stdin>:1: SECONDS must be a number, got \"inf\""},
        {"wait-log \"x\" ,5\n", "<stdin>:1: SECONDS must be a number, got \",5\""},
        {"tap @1e400,0\n", "<stdin>:1: X must be a number, got \"1e400\""},
        {"tap tag:customer#one\n", "<stdin>:1: the tag index must be a whole number, got \"one\""},
        {"press Box\nmove Box 0\n", "<stdin>:2: FRAMES must be at least 1"},
        {"set-pref coins int 1.5\n", "<stdin>:1: \"1.5\" is not an int"},
        {"set-pref speed float nan\n", "<stdin>:1: \"nan\" is not a float"},
    };
    for (const Case& c : cases) {
        RunResult r = RunBistro("--scene Basic --script -", c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err << "\nexpected: " << c.message;
    }
}

TEST(RunnerTest, PreferencesGoInFromTheCommandLineAndScriptAndOutAsJson) {
    const std::string dump = testing::TempDir() + "runner-prefs-" + std::to_string(::getpid()) + ".json";
    // The script first reads back what the command line stored, one preference of each type, then
    // writes one of its own. The dump must show both sources together.
    RunResult r = RunBistro(
        "--scene Basic --set-pref gameMode=string:CAREER --set-pref careerLevelID=int:3 "
        "--set-pref Level-3=float:41.5 --dump-prefs " +
            dump + " --script -",
        "expect-pref gameMode CAREER\nexpect-pref careerLevelID 3\nexpect-pref Level-3 41.5\n"
        "set-pref PlayerMoney int 120\nexpect-pref PlayerMoney 120\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Keys are in byte order, so "Level-3" and "PlayerMoney" come before "careerLevelID". The
    // types survive as JSON: numbers are bare, strings are quoted.
    EXPECT_EQ(ReadAll(dump),
              "{\"Level-3\": 41.5, \"PlayerMoney\": 120, \"careerLevelID\": 3, \"gameMode\": \"CAREER\"}\n");
}

TEST(RunnerTest, BadArgumentsAndUnusableScenesExitTwo) {
    struct Case {
        std::string args;
        std::string message;
    };
    // Numbers are checked at their edges as well as for their form: 4294967296 is 2^32, one more
    // than an unsigned 32-bit seed holds, and 2147483648 is one more than the largest int. A path
    // given to --scene is treated as a name, and an unknown one.
    const Case cases[] = {
        {"--scene Broken", "Broken.json: object \"Canvas/Label\", component \"Text\", field \"fontSize\""},
        {"--scene ../../etc/passwd", "Unknown scene \"../../etc/passwd\""},
        {"--seed many", "--seed takes a whole number"},
        {"--screen 1080", "--screen takes WIDTHxHEIGHT"},
        {"--set-pref gameMode", "--set-pref takes KEY=TYPE:VALUE"},
        {"--set-pref coins=double:2", "preference type must be int, float or string"},
        {"--frobnicate", "unknown option \"--frobnicate\""},
        {"--seconds nan", "--seconds takes a number of seconds, got \"nan\""},
        {"--seconds inf", "--seconds takes a number of seconds, got \"inf\""},
        {"--seconds -1", "--seconds takes a number of seconds, got \"-1\""},
        {"--seconds 1s", "--seconds takes a number of seconds, got \"1s\""},
        {"--seed -1", "--seed takes a whole number, got \"-1\""},
        {"--seed 4294967296", "--seed takes a whole number, got \"4294967296\""},
        {"--screen 0x1800", "--screen takes WIDTHxHEIGHT in pixels, got \"0x1800\""},
        {"--screen 1080x16385", "--screen takes WIDTHxHEIGHT in pixels, got \"1080x16385\""},
        {"--screen +1080x1800", "--screen takes WIDTHxHEIGHT in pixels, got \"+1080x1800\""},
        {"--set-pref coins=int:2147483648", "\"2147483648\" is not an int"},
        {"--set-pref speed=float:inf", "\"inf\" is not a float"},
    };
    for (const Case& c : cases) {
        RunResult r = RunBistro(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err << "\nexpected: " << c.message;
    }
}

// Scripts (the soak) visit every scene by the names this prints; scenes added
// for tests with --scene-file are no scenes of the game.
TEST(RunnerTest, ListScenesPrintsEveryGameSceneOneALineAndExitsZero) {
    RunResult r = RunBistro("--list-scenes");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Init\nMenu\nLevelSelection\nShop\nBuyCoinPack\nGame\n");
    std::string named;
    for (const char* scene : SceneNames::kAll) named += std::string(scene) + "\n";
    EXPECT_EQ(r.out, named) << "the game registers each scene it names, in order";
    EXPECT_EQ(r.err, "");
}

// The dump is JSON whatever bytes the store holds: a byte that is no part of
// a UTF-8 character comes out as U+FFFD, well-formed characters as they are.
TEST(RunnerTest, TheDumpOfPreferencesIsValidJsonForAnyBytes) {
    const std::string dump = testing::TempDir() + "runner-utf8-" + std::to_string(::getpid()) + ".json";
    // The doubled backslashes leave octal escapes for the shell's printf, which turns them into
    // raw bytes before the game starts: \303\251 becomes the two bytes of one accented letter.
    RunResult r = RunBistro(
        "--scene Basic --set-pref \"gameMode=string:$(printf 'caf\\303\\251 \\377\\300\\257 "
        "\\355\\240\\200 \\342\\202')\" --set-pref \"$(printf 'k\\376')=int:1\" --dump-prefs " +
        dump);
    EXPECT_EQ(r.status, 0) << r.err;
    // Each bad byte gives one U+FFFD of its own. \377\300\257 gives three, the encoded surrogate
    // \355\240\200 also three, and the cut-off sequence \342\202 two. The valid pair \303\251
    // stays as it is, and the same rule holds for the key.
    EXPECT_EQ(ReadAll(dump),
              "{\"gameMode\": \"caf\xc3\xa9 \\ufffd\\ufffd\\ufffd \\ufffd\\ufffd\\ufffd \\ufffd\\ufffd\", "
              "\"k\\ufffd\": 1}\n");
}

// A second copy of the game on the same store plays on: it is told the store
// is in use, reads back what it set, and says at exit what it could not save.
TEST(RunnerTest, AGameOnAStoreHeldByAnotherProcessPlaysOnAndSaysSo) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    SqlitePrefStore::Opened first = SqlitePrefStore::Open(path);
    // The store is used on the next line, so a failed open must end the test here, with its
    // reason.
    ASSERT_TRUE(first.store) << first.reason;
    // Written before the other process takes hold of the file; the game's first step reads this
    // 120 to show that a store it can't write can still be read.
    first.store->SetInt("PlayerMoney", 120);
    OtherWriter other(path);
    // Without the hold the game could simply save, and the checks below would test nothing.
    ASSERT_TRUE(other.Holding());

    RunResult r = RunBistro("--scene Basic --prefs " + path + " --script -",
                            "expect-pref PlayerMoney 120\nset-pref PlayerMoney int 80\nexpect-pref PlayerMoney 80\n"
                            "set-pref AvailableCandy int 2\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The text stops before the end of the message, so whatever follows "another process" is left
    // open.
    const std::string inUse =
        "Preference store " + path + " could not be written (the file is in use by another process";
    const size_t told = r.err.find(inUse);
    EXPECT_NE(told, std::string::npos) << r.err;
    // A second search starts one character past the first hit and must find nothing. If the first
    // found nothing, told + 1 wraps to 0 and this check passes, leaving the failure to the line
    // above.
    EXPECT_EQ(r.err.find(inUse, told + 1), std::string::npos) << "told once: " << r.err;
    EXPECT_NE(r.out.find(inUse), std::string::npos) << "and in the game's log: " << r.out;
    // The two settings are PlayerMoney, set to 80, and AvailableCandy, set to 2.
    EXPECT_NE(r.err.find("Preference store " + path + ": 2 settings changed this run could not be saved"),
              std::string::npos)
        << r.err;
}

// Any run of blanks is a blank line, whatever the blank characters are.
TEST(RunnerTest, ALineOfAnyBlanksIsSkipped) {
    // The last script puts the odd blanks inside lines: a vertical tab after "frames 1" and a form
    // feed between "wait" and its number, where it has to separate the two words.
    for (const char* script : {"\v\n", "\f\n", " \v\t\f\r\n", "frames 1\v\nwait\f0\n"}) {
        RunResult r = RunBistro("--scene Basic --script -", script);
        // PrintToString shows the control characters as escapes; printed raw they would be
        // invisible in the failure message.
        EXPECT_EQ(r.status, 0) << testing::PrintToString(script) << "\n" << r.err;
    }
}

// What can't be a script or a scene is refused before anything runs: nothing
// is read without end, and nothing passes for a script that ran.
TEST(RunnerTest, WhatIsNoScriptOrSceneExitsTwoAndSaysWhy) {
    const std::string folder = testing::TempDir() + "runner-folder-" + std::to_string(::getpid());
    const std::string big = folder + "/big.script", longLine = folder + "/long.script";
    const std::string bigScene = folder + "/big.json", pipe = folder + "/pipe";
    std::system(("mkdir -p " + folder + " && mkfifo " + pipe + " && truncate -s 4194305 " + bigScene).c_str());
    {
        std::ofstream out(big);
        const std::string line = "# " + std::string(1000, '-') + "\n";
        for (int i = 0; i < 5 * 1024; ++i) out << line;
        out << "fly Box\n";
    }
    std::ofstream(longLine) << "#" << std::string(65536, '-') << "\n";
    const std::string noFile = ": it is a pipe, a device or a socket, not a file (--script - reads standard input)";
    struct Case {
        std::string args;
        std::string message;
    };
    const Case cases[] = {
        {"--scene Basic --script ''", "--script needs a path"},
        {"--scene Basic --script " + folder, "Cannot read the script " + folder + ": it is a folder"},
        {"--scene Basic --script " + longLine, longLine + ":1: the line is longer than 65536 bytes"},
        {"--scene Basic --script " + big, big + ": the script is larger than 4 MB"},
        {"--scene-file Big=" + bigScene + " --scene Big", bigScene + ": the file is larger than 4 MB"},
        {"--scene Basic --script /dev/zero", "Cannot read the script /dev/zero" + noFile},
        {"--scene Basic --script " + pipe, "Cannot read the script " + pipe + noFile},
        {"--scene-file Zero=/dev/zero --scene Zero",
         "/dev/zero: this is a pipe, a device or a socket, not a scene file"},
        {"--scene-file Pipe=" + pipe + " --scene Pipe",
         pipe + ": this is a pipe, a device or a socket, not a scene file"},
        {"--scene-file Folder=" + folder + " --scene Folder", folder + ": this is a folder, not a scene file"},
        {"--scene Basic --seconds 1e8", "--seconds takes less than 86400 seconds (a day of game time), got \"1e8\""},
        {"--scene Basic --seconds 86400", "--seconds takes less than 86400 seconds"},
        {"--scene Basic --prefs ''", "--prefs needs a value, got an empty one"},
        {"--scene Basic --dump-prefs ''", "--dump-prefs needs a value, got an empty one"},
        {"--scene ''", "--scene needs a value, got an empty one"},
    };
    for (const Case& c : cases) {
        RunResult r = RunBistro(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err << "\nexpected: " << c.message;
    }
    std::system(("rm -rf " + folder).c_str());
}

// A script line of exactly the longest length is read; one byte more is refused.
TEST(RunnerTest, AScriptLineOfTheLongestLengthIsRead) {
    const std::string path = testing::TempDir() + "runner-longest-" + std::to_string(::getpid()) + ".script";
    std::ofstream(path) << "#" << std::string(65535, '-') << "\nexpect-text Label \"Hello\"\n";
    const RunResult r = RunBistro("--scene Basic --script " + path);
    EXPECT_EQ(r.status, 0) << r.err;
}

// Every file the runner writes must be a file that takes it: a pipe without a
// reader, a device, a folder or a path that cannot be made is refused at once
// and named (status 2 for the command line's outputs, 1 for a script step),
// never waited on and never taken for a file that was written.
TEST(RunnerTest, AnOutputThatCannotBeAFileIsRefusedAndNamed) {
    const std::string folder = testing::TempDir() + "runner-out-" + std::to_string(::getpid());
    const std::string pipe = folder + "/pipe", missing = folder + "/no/such/folder.json";
    std::system(("mkdir -p " + folder + " && mkfifo " + pipe).c_str());
    const std::string noFile = ": it must be a file (not a pipe, a device or a terminal)";
    struct Case {
        std::string args, script;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"--dump-prefs " + pipe, "", 2, "bistro: cannot write the preference dump " + pipe + noFile},
        {"--dump-prefs /dev/full", "", 2, "bistro: cannot write the preference dump /dev/full" + noFile},
        {"--dump-prefs " + folder, "", 2, "bistro: cannot write the preference dump " + folder + ": it is a folder"},
        {"--dump-prefs " + missing, "", 2,
         "bistro: cannot write the preference dump " + missing + ": No such file or directory"},
        {"--record " + pipe, "", 2, "bistro: cannot write the recording " + pipe + noFile},
        {"--record /dev/full", "", 2, "bistro: cannot write the recording /dev/full" + noFile},
        {"--script -", "dump-scene " + pipe + "\n", 1, "<stdin>:1: could not write " + pipe + noFile},
        {"--script -", "dump-scene /dev/full\n", 1, "<stdin>:1: could not write /dev/full" + noFile},
        {"--script -", "dump-scene " + missing + "\n", 1,
         "<stdin>:1: could not write " + missing + ": No such file or directory"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunBistro("--scene Basic " + c.args, c.script);
        EXPECT_EQ(r.status, c.status) << c.args << " " << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err << "\nexpected: " << c.message;
    }
    std::system(("rm -rf " + folder).c_str());
}

// A file that stops taking bytes halfway (a full disk; here a limit on the
// size of a file) is a failed output with the reason, and the run says so in
// its status: nothing passes for written.
TEST(RunnerTest, AnOutputThatFillsUpIsAFailureWithTheReason) {
    const std::string base = testing::TempDir() + "runner-full-" + std::to_string(::getpid());
    const std::string dump = base + ".json", scene = base + "-scene.json", recording = base + ".script";
    // Files of this run hold at most 512 bytes; a longer write fails instead of ending the run.
    const std::string limit = "trap '' XFSZ; ulimit -f 1; ";
    const std::string big = " --set-pref note=string:" + std::string(2000, 'x');
    struct Case {
        std::string args, script;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"--dump-prefs " + dump + big, "", 2,
         "bistro: could not write the preference dump " + dump + ": File too large"},
        {"--record " + recording + big, "frames 2\n", 2,
         "bistro: could not write the recording " + recording + ": File too large; it ends before this frame"},
        {"--script -", "dump-scene " + scene + "\n", 1, "<stdin>:1: could not write " + scene + ": File too large"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunBistro("--scene Basic " + c.args, c.script, limit);
        EXPECT_EQ(r.status, c.status) << c.args << " " << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err << "\nexpected: " << c.message;
    }
    EXPECT_EQ(ReadAll(recording), "") << "the recording holds no half line";
    std::remove(dump.c_str());
    std::remove(scene.c_str());
    std::remove(recording.c_str());
}

// Time in a script is a stretch of game time from nothing to below a day.
TEST(RunnerTest, ATimeOutsideADayOfGameTimeFailsTheStep) {
    struct Case {
        std::string script;
        std::string message;
    };
    const std::string seconds = " must be from 0 to below 86400 (a day of game time), got ";
    // 5184000 is 86400 times 60: a day counted in frames at 60 frames a second.
    const std::string frames = " must be from 0 to below 5184000 frames (a day of game time), got ";
    // Both bounds are tried: anything negative is refused, and so is the upper limit itself.
    // 2000000000 fits an int, so it passes as a whole number and fails on the range instead.
    const Case cases[] = {
        {"wait -1\n", "<stdin>:1: SECONDS" + seconds + "\"-1\""},
        {"wait 1e9\n", "<stdin>:1: SECONDS" + seconds + "\"1e9\""},
        {"frames 1\nwait 86400\n", "<stdin>:2: SECONDS" + seconds + "\"86400\""},
        {"wait-log \"x\" -0.5\n", "<stdin>:1: SECONDS" + seconds + "\"-0.5\""},
        {"frames -5\n", "<stdin>:1: N" + frames + "\"-5\""},
        {"frames 5184000\n", "<stdin>:1: N" + frames + "\"5184000\""},
        {"press Box\nmove Box 2000000000\n", "<stdin>:2: FRAMES" + frames + "\"2000000000\""},
    };
    for (const Case& c : cases) {
        RunResult r = RunBistro("--scene Basic --script -", c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err << "\nexpected: " << c.message;
    }
    // wait-log with 0 seconds is allowed, but it still has to find its text. No log line holds
    // "x", so the step fails with 1.
    EXPECT_EQ(RunBistro("--scene Basic --script -", "wait 0\nframes 0\nwait-log \"x\" 0\n").status, 1)
        << "a wait of nothing still looks once";
    // The same script without wait-log succeeds, which shows that zero is a valid length for the
    // other two steps and that the failure above came from wait-log.
    EXPECT_EQ(RunBistro("--scene Basic --script -", "wait 0\nframes 0\n").status, 0);
}

// expect-count counts the active objects a NAME or a tag:TAG stands for.
TEST(RunnerTest, ExpectCountCountsTheActiveObjectsOfANameOrATag) {
    // Inactive objects don't count, so Hidden gives 0. A name that no object has gives 0 as well
    // and is no error here, unlike in tap.
    RunResult ok = RunBistro("--scene Basic --script -",
                             "expect-count Box 1\nexpect-count Hidden 0\nexpect-count tag:MainCamera 1\n"
                             "expect-count Nobody 0\n");
    EXPECT_EQ(ok.status, 0) << ok.err;
    struct Case {
        std::string script;
        std::string message;
    };
    // The count must match exactly: too few and too many both fail, and expecting 0 fails when one
    // is found. A negative N is refused as an argument and never compared.
    const Case cases[] = {
        {"expect-count Box 2\n", "<stdin>:1: expected 2 active objects named \"Box\", found 1"},
        {"expect-count Hidden 1\n", "<stdin>:1: expected 1 active objects named \"Hidden\", found 0"},
        {"expect-count tag:MainCamera 0\n", "<stdin>:1: expected 0 active objects tagged \"MainCamera\", found 1"},
        {"expect-count Box -1\n", "<stdin>:1: N must be from 0"},
        {"expect-count Box\n", "usage: expect-count TARGET N (expect-count takes 2 arguments, got 1)"},
    };
    for (const Case& c : cases) {
        RunResult r = RunBistro("--scene Basic --script -", c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err << "\nexpected: " << c.message;
    }
}

// echo answers on standard output once the steps before it have run, so a
// program feeding lines knows where the game has got to.
TEST(RunnerTest, EchoWritesItsTextOnStandardOutputInStepOrder) {
    RunResult r = RunBistro("--scene Basic --script -", "echo \"step 1 done\"\nframes 2\necho ready\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The quotes group the words of one argument and are not printed. The exact comparison also
    // shows that the two frames in between wrote nothing to standard output.
    EXPECT_EQ(r.out, "step 1 done\nready\n");
}

}  // namespace

namespace {
// A window run on a machine without a display says so in a line and fails.
TEST(DesktopRunTest, WithoutADisplayTheGameSaysSoAndExitsNonZero) {
    const std::string err = testing::TempDir() + "desktop-" + std::to_string(::getpid()) + "-err.txt";
    // No --headless here. The variables are removed so that the run finds no display even when the
    // tests are started from a desktop session, and no video driver chosen from outside can stand
    // in for one. --seconds 1 bounds the run if a window opens after all.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(BISTRO_BINARY) +
                      " --scene Game --seconds 1 >/dev/null 2>" + err;
    int raw = std::system(cmd.c_str());
    // Any status but 0 will do, as long as the process exited by itself: an end by a signal
    // doesn't count as saying so and failing.
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) != 0);
    EXPECT_NE(ReadAll(err).find("No display available"), std::string::npos) << ReadAll(err);
}
}  // namespace
