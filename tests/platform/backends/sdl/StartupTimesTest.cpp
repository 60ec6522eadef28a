// The start-up breakdown: off unless asked for, then one line with every stage in
// the order reached, counted from the launch the variable names.
#include "platform/backends/sdl/StartupTimes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

TEST(StartupTimesTest, TheVariableNamesWhereTheCountStarts) {
    EXPECT_FALSE(StartupTimes::OriginFor(nullptr));
    EXPECT_FALSE(StartupTimes::OriginFor(""));
    EXPECT_FALSE(StartupTimes::OriginFor("yes"));
    EXPECT_FALSE(StartupTimes::OriginFor("12ms"));
    EXPECT_FALSE(StartupTimes::OriginFor("-5"));
    EXPECT_FALSE(StartupTimes::OriginFor("0"));
    EXPECT_FALSE(StartupTimes::OriginFor("1.7665e18")) << "date +%s%N prints whole nanoseconds";
    // A launch time in nanoseconds since the epoch, as `date +%s%N` prints it.
    EXPECT_DOUBLE_EQ(*StartupTimes::OriginFor("1766500000123456789"), 1766500000123.456789);
    // "1": this process's own start, which lies in the past, but not by much.
    const std::optional<double> start = StartupTimes::OriginFor("1");
    ASSERT_TRUE(start);
    EXPECT_LE(*start, StartupTimes::NowMs());
    EXPECT_GT(*start, StartupTimes::NowMs() - 3600e3);
}

TEST(StartupTimesTest, TheLineListsStagesInTheOrderReachedOnceEach) {
    StartupTimes times(1000.0);
    times.Mark("code", 1012.5);
    times.Mark("engine", 1030.25);
    times.Mark("code", 1040.0);  // a stage counts the first time only
    times.Mark("shown", 1075.0);
    times.SetFirstDraw(9.5, 8.25);
    EXPECT_EQ(
        times.Line(70.0),
        "startup ms from exec: code 12.5, engine 30.2, shown 75.0 (first draw 9.5, its cpu 8.2; process cpu 70.0)");
}

TEST(StartupTimesTest, OffMarksNothing) {
    StartupTimes off;
    off.Mark("code", 5.0);
    EXPECT_FALSE(off.On());
    EXPECT_EQ(off.Line(1.0), "startup ms from exec: (first draw -1.0, its cpu -1.0; process cpu 1.0)");
}

// The game in a hidden window prints the line once, with every stage, only when asked.
std::string RunWindowed(const std::string& environment) {
    const std::string dir = std::string(BISTRO_ARTIFACTS);
    std::filesystem::create_directories(dir);
    const std::string log = dir + "/startup-times.log";
    const std::string cmd = environment + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                            std::string(BISTRO_BINARY) + " --renderer software --scene Game --prefs " + dir +
                            "/startup-times.db --seconds 0.05 >/dev/null 2>" + log;
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(StartupTimesTest, TheWindowedGamePrintsEveryStageOnceWhenAsked) {
    const std::string err = RunWindowed("BISTRO_STARTUP_TIMES=1");
    const std::regex line(
        "startup ms from exec: code [0-9.]+, engine [0-9.]+, window [0-9.]+, scene [0-9.]+, step [0-9.]+, "
        "shown [0-9.]+ \\(first draw [0-9.]+, its cpu [0-9.]+; process cpu [0-9.]+\\)\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(err, m, line)) << err;
    EXPECT_EQ(err.find("startup ms"), err.rfind("startup ms")) << err;

    EXPECT_EQ(RunWindowed("env -u BISTRO_STARTUP_TIMES").find("startup ms"), std::string::npos);
}

}  // namespace
