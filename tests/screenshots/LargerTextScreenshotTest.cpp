// Every screen with larger text on ("LargerTextState", every label 1.3 times
// its size) on a 360 x 640 phone: each label the screen shows still fits its
// box, measured with the desktop's own fonts and line breaking (no line wider
// than the box, so none is shrunk, and no more lines than the box has room for),
// and the screen is saved as artifacts/LargerText-<screen>.png for people to
// look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "platform/backends/sdl/PngFile.h"
#include "platform/backends/sdl/SdlFonts.h"
#include "platform/backends/sdl/SdlPainter.h"
#include "platform/backends/sdl/TextLayout.h"
#include "platform/backends/sdl/TextRasterizer.h"
#include "platform/core/DrawList.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RectTransform.h"
#include "presentation/ComfortSettings.h"
#include "tests/screenshots/PlayerScreens.h"
#include "tests/screenshots/WindowedRun.h"
#include "tests/support/GameScene.h"
#include "tests/support/MoneyMade.h"

namespace {
constexpr int kPhoneWidth = 360, kPhoneHeight = 640;

struct Screen {
    const char* name;
    std::string args;   // the windowed run's, larger text added
    std::string steps;  // script lines that bring the screen up
    // The same screen brought up in the test's own game.
    std::function<void(GameScene&)> bringUp;
};
void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }

const std::string kFreePlay = "--scene Game --set-pref gameMode=string:FREEPLAY";
using player_screens::kShortLevel;

void Open(GameScene& h, const char* scene) {
    Prefs::SetInt(PrefKeys::kPlayerMoney, 250);
    h.Load(scene);
    h.Seconds(0.5f);
}
void FreePlay(GameScene& h) {
    h.StartFreePlay();
    h.Seconds(3);
}

std::vector<Screen> Screens() {
    const auto [winArgs, winSteps] = windowed_run::SuiteScript("career_win_with_grill_and_coffee.script");
    return {
        {"Menu", "--scene Menu --set-pref PlayerMoney=int:250", "wait 0.5\n", [](GameScene& h) { Open(h, "Menu"); }},
        {"MenuSettings", "--scene Menu", "wait 0.5\nclick Button-Settings\nwait 0.3\n",
         [](GameScene& h) {
             Open(h, "Menu");
             h.Click("Button-Settings");
         }},
        {"LevelSelection", "--scene LevelSelection", "wait 0.5\n", [](GameScene& h) { Open(h, "LevelSelection"); }},
        {"Shop", "--scene Shop --set-pref PlayerMoney=int:250", "wait 0.5\n", [](GameScene& h) { Open(h, "Shop"); }},
        {"BuyCoinPack", "--scene BuyCoinPack --set-pref PlayerMoney=int:250", "wait 0.5\n",
         [](GameScene& h) { Open(h, "BuyCoinPack"); }},
        {"GameInPlay", kFreePlay, "wait 7.5\n", FreePlay},
        {"Tutorial", kFreePlay + " --set-pref IsTutorial=int:1", "wait 2\n",
         [](GameScene& h) {
             h.StartTutorial();
             h.Seconds(2);
         }},
        {"Pause", kFreePlay, "wait 6\nclick Button-Pause\nwait 0.3\n",
         [](GameScene& h) {
             FreePlay(h);
             h.Click("Button-Pause");
         }},
        {"PauseSettings", kFreePlay, "wait 6\nclick Button-Pause\nclick Button-Settings\nwait 0.3\n",
         [](GameScene& h) {
             FreePlay(h);
             h.Click("Button-Pause");
             h.Click("Button-Settings");
         }},
        {"CareerWin", winArgs, winSteps + "wait 0.5\n",
         [](GameScene& h) {
             h.AddAudioPlayers();
             h.LoadCareer(25, 120, {2}, false);
             h.Seconds(5);
             SetMoneyMade(Session().wallet, 50);
             h.Seconds(0.5f);
         }},
        {"CareerTimeOut", kShortLevel, "wait-log \"Time is up!\" 12\nwait 0.5\n",
         [](GameScene& h) {
             h.AddAudioPlayers();
             h.LoadCareer(500, 7, {2}, false);
             h.Seconds(9);
         }},
    };
}

// A label as the desktop draws it: its lines after breaking, and its box.
struct Label {
    std::string name, text;
    int lineHeight = 0;
    float widest = 0;  // the widest line, pixels
    float oneLine = 0;  // the whole text on one line, pixels
    size_t lines = 0;
    Rect box;
};

// The box of the UI label `name` drawn centred on (x, y).
Rect BoxOf(const std::string& name, float x, float y) {
    for (GameObject* o : World::Current().AllObjects()) {
        if (o->name() != name || !o->activeInHierarchy()) continue;
        const auto* rect = o->GetComponent<RectTransform>();
        if (!rect) continue;
        const Rect r = rect->ScreenRect();
        if (std::fabs(r.Center().x - x) < 0.5f && std::fabs(r.Center().y - y) < 0.5f) return r;
    }
    return {};
}

std::vector<Label> DrawnLabels(TextRasterizer& text, int screenHeight) {
    std::vector<Label> labels;
    for (const DrawItem& item : World::Current().LastDrawList().items) {
        if (item.kind != DrawKind::Text || !item.ui || item.text.empty() || item.color.a <= 0) continue;
        Label l{item.objectName, item.text, static_cast<int>(std::lround(item.height))};
        const bool bold = l.lineHeight >= SdlPainter::kBoldShare * screenHeight;
        auto measure = [&](const std::string& s) { return text.MeasureLine(s, l.lineHeight, bold); };
        const std::vector<std::string> lines =
            TextLayout::WrapLines(item.text, std::round(std::max(0.0f, item.width)), measure);
        for (const std::string& line : lines) l.widest = std::max(l.widest, measure(line));
        l.oneLine = measure(item.text);
        l.lines = lines.size();
        l.box = BoxOf(item.objectName, item.x, item.y);
        labels.push_back(l);
    }
    return labels;
}

class LargerTextScreenshot : public testing::TestWithParam<Screen> {
protected:
    static void SetUpTestSuite() {
        std::string error;
        fontsOpen_ = fonts_.Open(error);
        fontError_ = error;
    }
    static void TearDownTestSuite() { fonts_.Close(); }

    static SdlFonts fonts_;
    static bool fontsOpen_;
    static std::string fontError_;
};
SdlFonts LargerTextScreenshot::fonts_;
bool LargerTextScreenshot::fontsOpen_ = false;
std::string LargerTextScreenshot::fontError_;

TEST_P(LargerTextScreenshot, EveryLabelFitsItsBoxAndTheScreenIsSaved) {
    const Screen& screen = GetParam();
    ASSERT_TRUE(fontsOpen_) << fontError_;
    TextRasterizer text(fonts_);
    {
        GameScene h(kPhoneWidth, kPhoneHeight);
        Prefs::SetInt(PrefKeys::kLargerTextState, 1);
        screen.bringUp(h);
        ASSERT_FLOAT_EQ(EngineSettings::Current().textScale, ComfortSettings::kLargerTextScale);
        const std::vector<Label> labels = DrawnLabels(text, kPhoneHeight);
        EXPECT_GE(labels.size(), 3u) << "the screen shows hardly any label";
        for (const Label& l : labels) {
            SCOPED_TRACE(l.name + " \"" + l.text + "\"");
            ASSERT_GT(l.box.width, 0) << "no box found for the label";
            // A line wider than its box would be shrunk to fit: the larger text lost.
            EXPECT_LE(l.widest, l.box.width + 1) << "a line " << l.widest << " px wide in a box of " << l.box.width;
            // A box holds the lines of its height, rounded: one line that stands a
            // little taller than its box still sits in it; a second line spills out.
            const size_t room = std::max<size_t>(1, static_cast<size_t>(std::lround(l.box.height / l.lineHeight)));
            EXPECT_LE(l.lines, room) << l.lines << " lines of " << l.lineHeight << " px in a box " << l.box.width
                                     << " x " << l.box.height << " px (on one line " << l.oneLine << " px wide)";
        }
    }
    const std::string shot = windowed_run::Artifacts() + "/LargerText-" + screen.name + ".png";
    const std::string name = std::string("LargerText-") + screen.name;
    ASSERT_EQ(windowed_run::Run(name, screen.args + " --set-pref LargerTextState=int:1",
                                screen.steps + "screenshot " + shot + "\n", kPhoneWidth, kPhoneHeight),
              0)
        << "see artifacts/" << name << ".log";
    RgbaPicture p;
    std::string error;
    ASSERT_TRUE(PngFile::Load(shot, p, error)) << error;
    EXPECT_EQ(p.width, kPhoneWidth);
    EXPECT_EQ(p.height, kPhoneHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, LargerTextScreenshot, testing::ValuesIn(Screens()),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
