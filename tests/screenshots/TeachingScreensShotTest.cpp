// The screens that teach and answer the player, drawn in a hidden window at a
// small phone's 360x640 and saved in the build's artifacts/: a tutorial step
// with its caption, the win panel with its Next button, a tapped locked
// mission and the shop's answers. Each label is read from the run's scene
// dump: it shows its text, lies inside the screen with lettering drawn in it,
// and covers nothing it must leave clear (the step's target and finger, the
// buttons beside it).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backends/sdl/PngFile.h"
#include "platform/core/NumberText.h"
#include "tests/screenshots/WindowedRun.h"

namespace {

// Must agree with the " --screen 360x640" text the test passes to the runner. ScreenBox scales
// world units by these numbers, and the test asserts that the saved picture has this size.
constexpr int kPhoneWidth = 360, kPhoneHeight = 640;

// Holds edges, not a corner and a size. x1 and y1 lie just past the box: a 100 wide box at x 10
// has x0 = 10 and x1 = 110.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, y down
};

// Strict comparisons let boxes share an edge: x ranges 0 to 10 and 10 to 20 do not overlap, 0 to
// 10 and 9 to 20 do.
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// One object of the runner's scene dump.
struct Dumped {
    bool active = false, hasRect = false;
    float x = 0, y = 0, sx = 0, sy = 0;  // world position and scale
    Box rect;                            // a UI element's screen rect
    std::string text;
};

// Text that is no number turns into a value far off the screen, so a label whose x or y cannot be
// read fails the x0 >= 0 or y0 >= 0 check instead of passing as 0.
float Number(const std::string& text) { return ParseFloat(text).value_or(-1e9f); }

// Reads one object per line into a map keyed by its path. A line without the head pattern is
// skipped, a repeated path keeps its last line, and a file that cannot be opened gives an empty
// map, which the test then reports as missing objects.
std::map<std::string, Dumped> ReadDump(const std::string& path) {
    std::map<std::string, Dumped> out;
    std::ifstream in(path);
    // Depends on the order of the fields in a line: path, active, position, scale. Only x and y of
    // position and scale are captured; z plays no part in the flat comparison on the screen.
    const std::regex head(
        "\"path\":\"([^\"]*)\".*\"active\":(true|false),\"position\":\\[([^,]+),([^,]+),[^\\]]+\\],"
        "\"scale\":\\[([^,]+),([^,]+),");
    // A backslash and the character after it are taken as a pair, so an escaped quote does not end
    // the text. The escapes are kept as written, not decoded.
    const std::regex text("\"text\":\"((?:[^\"\\\\]|\\\\.)*)\"");
    const std::regex rect("\"rect\":\\[([^,]+),([^,]+),([^,]+),([^\\]]+)\\]");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, head)) continue;
        Dumped d;
        d.active = m[2] == "true";
        d.x = Number(m[3]), d.y = Number(m[4]), d.sx = Number(m[5]), d.sy = Number(m[6]);
        // Copied out here because the searches below refill m, whether they match or not.
        const std::string path = m[1];
        if (std::regex_search(line, m, text)) d.text = m[1];
        if (std::regex_search(line, m, rect)) {
            d.hasRect = true;
            // The dump gives x, y, width and height while Box wants edges: [10,20,100,30] becomes
            // {10, 20, 110, 50}.
            const float x = Number(m[1]), y = Number(m[2]);
            d.rect = {x, y, x + Number(m[3]), y + Number(m[4])};
        }
        out[path] = d;
    }
    return out;
}

// The screen box of a dumped object: a UI element's rect, or a world picture's
// quad through the game's camera (size 5.05 on these phone shapes, at the
// camera's place).
Box ScreenBox(const std::map<std::string, Dumped>& dump, const Dumped& d) {
    if (d.hasRect) return d.rect;
    float camX = 0, camY = 0;
    // A dump without a MainCamera leaves the camera at the world's origin.
    if (auto cam = dump.find("MainCamera"); cam != dump.end()) camX = cam->second.x, camY = cam->second.y;
    // Pixels per world unit: the view is 10.1 units high, so 640 / 10.1 is about 63.4.
    const float ppu = kPhoneHeight / (2 * 5.05f);
    auto sx = [&](float x) { return kPhoneWidth / 2.0f + (x - camX) * ppu; };
    // World y grows upwards and pixels grow downwards, hence the minus: a point one unit above the
    // camera lands at about 320 - 63.4 = 256.6.
    auto sy = [&](float y) { return kPhoneHeight / 2.0f - (y - camY) * ppu; };
    // The quad's upper edge, y + sy / 2, becomes y0. A 1x1 object at the camera's place gives
    // about {148.3, 288.3, 211.7, 351.7}. Rotation is not taken into account.
    return {sx(d.x - d.sx / 2), sy(d.y + d.sy / 2), sx(d.x + d.sx / 2), sy(d.y - d.sy / 2)};
}

// The text must match the dump exactly. Each clearOf path must exist in the dump, but is compared
// only while that object is active.
struct Label {
    std::string path;
    std::string text;
    std::vector<std::string> clearOf;  // paths of what it must not cover
};

// One case of the test. The name also goes into the test's name and its artifact files, so two
// shots must not share one.
struct Shot {
    const char* name;
    std::string args;
    std::string steps;
    std::vector<Label> labels;
    std::vector<std::string> shown;  // pictures that must be up
};
// Makes gtest name the shot in its messages instead of printing the struct's bytes.
void PrintTo(const Shot& s, std::ostream* out) { *out << s.name; }

// Splits a script into the runner arguments, left in `args`, and the steps it returns. "#! --seed
// 1" sets args to "--seed 1"; with several such lines the last wins, and with none args keeps what
// it held.
std::string SuiteScriptBody(const std::string& file, std::string& args) {
    std::ifstream in(std::string(BISTRO_TEST_FIXTURES) + "/../scripts/" + file);
    std::string line, body;
    while (std::getline(in, line)) {
        if (line.rfind("#! ", 0) == 0) args = line.substr(3);
        else body += line + "\n";
    }
    return body;
}

const char* const kCard = "GameOverUI/GameOverPanel/Card/";

// Runs while gtest registers the tests, before any of them starts, so the career script is read
// from disk at that point.
std::vector<Shot> Shots() {
    const std::string tutorial =
        "--scene Game --set-pref IsTutorial=int:1 --set-pref gameMode=string:FREEPLAY --seed 1";
    // Waiting for the step's log line ties the script to the tutorial's real progress; the pause
    // after it gives the caption time to come up before the picture.
    const std::string toStep1 =
        "wait-log \"currentTutorialStep: 0\" 15\nwait 1.2\ndrag Ingredient-01 serverPlate-1\n"
        "wait-log \"currentTutorialStep: 1\" 1\nwait 1.5\n";
    // Builds on toStep1, so a change there moves this shot too. Log lines are awaited for steps 2
    // and 6; the steps between are paced by the waits alone.
    const std::string toStep6 =
        toStep1 +
        "drag Ingredient-02 Grill\nwait-log \"currentTutorialStep: 2\" 1\nwait 4.2\n"
        "drag Ingredient-Type-02 serverPlate-1\nwait 1.2\ndrag Ingredient-05 serverPlate-1\n"
        "wait 1.2\ndrag Ingredient-04 serverPlate-1\nwait 1.2\ndrag Ingredient-10 serverPlate-1\n"
        "wait-log \"currentTutorialStep: 6\" 1\nwait 1.5\n";
    const std::string caption = "TutorialUI/TutorialCaptionPanel/TutorialCaption";
    std::string winArgs;
    // This call fills winArgs, so it has to come before the list below copies it.
    const std::string winSteps = SuiteScriptBody("career_win_with_grill_and_coffee.script", winArgs);
    const std::string card = kCard;
    // The expected texts follow from the stored preferences. Mission 5 is tapped with
    // userLevelAdvance at 3, and the message names mission 4. In the shop, 200 coins and "You need
    // 300 more coins" together mean a price of 500 for ShopItem-3.
    return {
        {"TutorialCaption-Step1",
         tutorial,
         toStep1,
         {{caption,
           "Raw patties go on the grill first",
           {"Ingredient-02", "Grill", "TutorialPlane", "TutorialPlane/Finger"}}},
         {"TutorialUI/TutorialCaptionPanel"}},
        {"TutorialCaption-Step6",
         tutorial,
         toStep6,
         {{caption,
           "Drag the plate to the customer who ordered it",
           {"serverPlate-1", "TutorialPlane", "TutorialPlane/Finger"}},
          {"Canvas/TutorialModeIndicator", "TUTORIAL", {"Canvas/TopBar/MoneyText", "Canvas/TopBar/Button-Pause"}}},
         {"TutorialUI/TutorialCaptionPanel"}},
        {"WinPanel-Next",
         winArgs,
         winSteps + "wait 0.5\n",
         {{card + "PrizeLabel", "+50 coins", {card + "MissionTimeLabel", card + "Button-NextMission"}},
          {card + "StarRuleLabel",
           "3 stars with 60 s left, 2 with 30 s",
           {card + "ResultStars", card + "MissionTargetCaption"}},
          {card + "Button-NextMission/Label", "Next mission", {card + "Button-Restart", card + "PrizeLabel"}},
          {card + "EndPanelLabel", "Success!", {}}},
         {card + "Button-NextMission"}},
        {"LockedMissionTapped",
         "--scene LevelSelection --set-pref userLevelAdvance=int:3",
         "wait 0.5\nclick MissionButton-5\nframes 3\n",
         {{"Canvas/LockedMessage",
           "Win mission 4 first",
           {"Canvas/Map/MissionButton-10", "Canvas/Map/MissionButton-11", "Canvas/Map/MissionButton-12",
            "Canvas/Hint"}},
          {"Canvas/StarRule",
           "3 stars with 60 s left, 2 with 30 s",
           {"Canvas/Title", "Canvas/Map/MissionButton-1", "Canvas/Map/MissionButton-2", "Canvas/Map/MissionButton-3"}}},
         {"Canvas/Map/MissionButton-5/Lock/LockIcon"}},
        {"ShopAnswers",
         "--scene Shop --set-pref PlayerMoney=int:200 --set-pref shopItem-1=int:1 --set-pref AvailableCandy=int:7",
         "wait 0.5\nclick ShopItem-3\nframes 2\n",
         {{"Canvas/ShopMessage", "You need 300 more coins", {"Canvas/Items/ShopItem-4", "Canvas/Hint"}},
          {"Canvas/CandyBadge/CandyStockText",
           "7",
           {"Canvas/CoinBadge", "Canvas/Items/ShopItem-1", "Canvas/CandyBadge/CandyIcon"}},
          {"Canvas/Items/ShopItem-1/Price/PriceTag",
           "Purchased",
           {"Canvas/Items/ShopItem-1/Name", "Canvas/Items/ShopItem-1/Icon"}}},
         {"Canvas/Items/ShopItem-1/Icon", "Canvas/CandyBadge/CandyIcon"}},
    };
}

// Pixels in the box that stand apart from its most common colour: the lettering.
int LetteringIn(const RgbaPicture& p, const Box& b) {
    std::map<uint32_t, int> counts;
    // Clipped to the picture so that At is never asked for a pixel outside it; a box wholly
    // outside leaves the loops empty and the result 0.
    const int x0 = std::max(0, static_cast<int>(b.x0)), y0 = std::max(0, static_cast<int>(b.y0));
    const int x1 = std::min(p.width, static_cast<int>(b.x1)), y1 = std::min(p.height, static_cast<int>(b.y1));
    // Keeps the top four bits of each channel, so near shades mostly count as one colour: (255,
    // 128, 16) becomes 0xF81.
    auto key = [](const uint8_t* px) { return uint32_t(px[0] >> 4) << 8 | uint32_t(px[1] >> 4) << 4 | (px[2] >> 4); };
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) counts[key(p.At(x, y))]++;
    // The most frequent key is taken as the background. On a tie the smaller key stays, as the map
    // is walked in order and only a larger count replaces it.
    uint32_t back = 0;
    int most = 0;
    for (auto [c, n] : counts)
        if (n > most) back = c, most = n;
    int far = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t c = key(p.At(x, y));
            const int d = std::abs(int(c >> 8) - int(back >> 8)) + std::abs(int(c >> 4 & 15) - int(back >> 4 & 15)) +
                          std::abs(int(c & 15) - int(back & 15));
            // d adds up the differences of the three channels, each 0 to 15. Against white, 0xFFF,
            // a grey 0xBBB differs by 4 + 4 + 4 = 12 and counts, while 0xCCC differs by 9 and does
            // not, which leaves out faint shading.
            if (d >= 12) ++far;
        }
    return far;
}

class TeachingScreens : public testing::TestWithParam<Shot> {};

// Plays the shot's steps in a game process of its own, then checks the two files it leaves: the
// dump for texts and boxes, the picture for what was really drawn.
TEST_P(TeachingScreens, EachLabelShowsItsTextInsideTheScreenAndCoversNothingItMustLeaveClear) {
    const Shot& shot = GetParam();
    const std::string name = std::string("Teach-") + shot.name, base = windowed_run::Artifacts() + "/" + name;
    const std::string png = base + ".png", dump = base + "-scene.json";
    // Dump and picture are taken one right after the other at the end of the steps, so the dump's
    // boxes can be looked up in the picture.
    const std::string script = shot.steps + "dump-scene " + dump + "\nscreenshot " + png + "\n";
    // Run without a size puts its own --screen 540x900 first; this later one has to win, which the
    // size checks below confirm. A failed run stops here, before stale or absent files are read.
    ASSERT_EQ(windowed_run::Run(name, shot.args + " --screen 360x640", script), 0) << "see " << base << ".log";
    const std::map<std::string, Dumped> objects = ReadDump(dump);
    RgbaPicture p;
    std::string error;
    ASSERT_TRUE(PngFile::Load(png, p, error)) << error;
    ASSERT_EQ(p.width, kPhoneWidth);
    ASSERT_EQ(p.height, kPhoneHeight);

    // A path absent from the dump and one that is present but inactive both count as not up.
    for (const std::string& path : shot.shown) {
        auto it = objects.find(path);
        EXPECT_TRUE(it != objects.end() && it->second.active) << path << " is not up";
    }
    for (const Label& label : shot.labels) {
        auto it = objects.find(label.path);
        ASSERT_TRUE(it != objects.end()) << "no " << label.path;
        const Dumped& d = it->second;
        EXPECT_TRUE(d.active) << label.path;
        EXPECT_EQ(d.text, label.text) << label.path;
        // Without this, an element lacking a rect would keep an all-zero box, which passes the
        // four edge checks below.
        ASSERT_TRUE(d.hasRect) << label.path;
        EXPECT_GE(d.rect.x0, 0) << label.path;
        EXPECT_GE(d.rect.y0, 0) << label.path;
        EXPECT_LE(d.rect.x1, kPhoneWidth) << label.path;
        EXPECT_LE(d.rect.y1, kPhoneHeight) << label.path;
        EXPECT_GT(LetteringIn(p, d.rect), 20) << label.path << ": nothing written in its box";
        for (const std::string& other : label.clearOf) {
            auto o = objects.find(other);
            // A missing neighbour is a failure rather than a skip, so renaming an object cannot
            // quietly empty this check.
            ASSERT_TRUE(o != objects.end()) << "no " << other;
            if (!o->second.active) continue;
            EXPECT_FALSE(Overlap(d.rect, ScreenBox(objects, o->second))) << label.path << " covers " << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phone, TeachingScreens, testing::ValuesIn(Shots()),
                         [](const testing::TestParamInfo<Shot>& info) {
                             // gtest test names take no dashes, so "WinPanel-Next" runs as
                             // "WinPanel_Next"; the artifact files keep the dash.
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
