// Every screen a player meets, drawn in a hidden window and saved as a PNG in the
// build's artifacts/: the menu, the career map, the shop, the coin packs, a game
// in play, the pause panel, and the end panel after a career win and after a
// time-out. Each picture is checked for its own labels: the label shows the
// expected text, and its box holds lettering in the label's colour on a
// background of another colour.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>
#include <vector>

#include "platform/backends/sdl/PngFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectPath.h"
#include "platform/core/World.h"
#include "platform/render/RectTransform.h"
#include "platform/render/Text.h"
#include "tests/screenshots/PlayerScreens.h"
#include "tests/screenshots/WindowedRun.h"
#include "tests/support/GameHarness.h"

namespace {
using windowed_run::kHeight;
using windowed_run::kWidth;

struct Label {
    const char* path;  // the label's object path in its scene
    const char* text;
};

struct Screen {
    const char* name;
    const char* scene;  // the scene the labels are laid out in
    std::string args;
    std::string steps;  // script lines that bring the screen up
    std::vector<Label> labels;
};

// Test names and messages show the screen by its name.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

using player_screens::kShortLevel;
using windowed_run::SuiteScript;

std::vector<Screen> Screens() {
    const auto [winArgs, winSteps] = SuiteScript("career_win_with_grill_and_coffee.script");
    const std::string freePlay = "--scene Game --set-pref gameMode=string:FREEPLAY";
    return {
        {"Menu",
         "Menu",
         "--scene Menu --set-pref PlayerMoney=int:250",
         "wait 0.5\n",
         {{"Canvas/Title", "Bistro Rush"},
          {"Canvas/CoinBadge/PlayerCoinsText", "250"},
          {"Canvas/Button-LoadCareerMode/Label", "Career"},
          {"Canvas/Button-LoadFreePlay/Label", "Free Play"},
          {"Canvas/Button-LoadShop/Label", "Shop"}}},
        {"LevelSelection",
         "LevelSelection",
         "--scene LevelSelection",
         "wait 0.5\n",
         {{"Canvas/Title", "Career"},
          {"Canvas/Map/MissionButton-1/Number", "Mission 1"},
          {"Canvas/Map/MissionButton-1/Name", "First Day"},
          {"Canvas/Map/MissionButton-2/Name", "Locked"},
          {"Canvas/Button-LoadMenu/Label", "Back"}}},
        {"Shop",
         "Shop",
         "--scene Shop --set-pref PlayerMoney=int:250",
         "wait 0.5\n",
         {{"Canvas/Title", "Shop"},
          {"Canvas/CoinBadge/PlayerCoinText", "250"},
          {"Canvas/Items/ShopItem-1/Name", "Potted Plant"},
          {"Canvas/Items/ShopItem-4/Description", "+5 candy in stock"}}},
        {"BuyCoinPack",
         "BuyCoinPack",
         "--scene BuyCoinPack --set-pref PlayerMoney=int:250",
         "wait 0.5\n",
         {{"Canvas/Title", "Coins"},
          {"Canvas/CoinBadge/PlayerCoinText", "250"},
          {"Canvas/Packs/CoinPack-1/Value", "500 Coins"},
          {"Canvas/Packs/CoinPack-1/Price/PriceLabel", "$0.99"}}},
        {"GameInPlay",
         "Game",
         freePlay,
         "wait 7.5\n",
         {{"Canvas/TopBar/MoneyLabel", "MONEY"},
          {"Canvas/TopBar/MoneyText", "$0"},
          {"Canvas/TopBar/LevelTimeHolder/TimeText", "00 : 08"}}},
        {"Pause",
         "Game",
         freePlay,
         "wait 6\nclick Button-Pause\nwait 0.3\n",
         {{"PauseUI/PausePanel/Card/Title", "Paused"},
          {"PauseUI/PausePanel/Card/Button-Unpause/Label", "Resume"},
          {"PauseUI/PausePanel/Card/Button-Restart/Label", "Restart"}}},
        {"CareerWin",
         "Game",
         winArgs,
         winSteps + "wait 0.5\n",
         {{"GameOverUI/GameOverPanel/Card/EndPanelLabel", "Success!"},
          {"GameOverUI/GameOverPanel/Card/MissionTargetLabel", "50 of 25"},
          {"GameOverUI/GameOverPanel/Card/Button-Restart/Label", "Retry"}}},
        {"CareerTimeOut",
         "Game",
         kShortLevel,
         "wait-log \"Time is up!\" 12\nwait 0.5\n",
         {{"GameOverUI/GameOverPanel/Card/EndPanelLabel", "Out of Time!"},
          {"GameOverUI/GameOverPanel/Card/MissionTargetLabel", "0 of 500"},
          {"GameOverUI/GameOverPanel/Card/MissionTimeLabel", "7 of 7"}}},
    };
}

// Where a label sits on the screen, its colour and, for a label whose name is
// shared with others (a button's "Label"), the text it shows once its scene has
// started, read from the scene itself.
struct Layout {
    Rect box;
    Color colour;
    bool uniqueName = false;
    std::string text;
};

std::map<std::string, Layout> LaidOut(const Screen& screen) {
    GameHarness h(kWidth, kHeight);
    h.Load(screen.scene);
    h.Seconds(0.5f);
    std::map<std::string, int> names;
    for (GameObject* o : World::Current().AllObjects())
        if (!o->IsTemplate()) names[o->name()]++;
    std::map<std::string, Layout> out;
    for (GameObject* o : World::Current().AllObjects()) {
        if (o->IsTemplate()) continue;
        for (const Label& label : screen.labels) {
            if (ObjectPath(*o) != label.path) continue;
            auto* text = o->GetComponent<Text>();
            if (!text) continue;
            out[label.path] = {RectTransform::RectOf(*o), text->color, names[o->name()] == 1, text->text};
        }
    }
    return out;
}

std::string LeafOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

int Distance(const uint8_t* px, const Color& c) {
    const int r = static_cast<int>(c.r * 255), g = static_cast<int>(c.g * 255), b = static_cast<int>(c.b * 255);
    return std::max({std::abs(px[0] - r), std::abs(px[1] - g), std::abs(px[2] - b)});
}

// The label's box: how many pixels show its colour, and the most common colour
// of the rest, the background it is written on.
struct Ink {
    int lettering = 0, pixels = 0;
    uint8_t background[3] = {0, 0, 0};
};

Ink InkIn(const RgbaPicture& p, const Layout& at) {
    Ink ink;
    const int x0 = std::max(0, static_cast<int>(at.box.x)), y0 = std::max(0, static_cast<int>(at.box.y));
    const int x1 = std::min(kWidth, static_cast<int>(at.box.x + at.box.width));
    const int y1 = std::min(kHeight, static_cast<int>(at.box.y + at.box.height));
    std::map<uint32_t, int> others;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* px = p.At(x, y);
            ++ink.pixels;
            if (Distance(px, at.colour) <= 40) ++ink.lettering;
            else others[(px[0] >> 3) << 10 | (px[1] >> 3) << 5 | (px[2] >> 3)]++;
        }
    uint32_t most = 0;
    int count = 0;
    for (auto [c, n] : others)
        if (n > count) most = c, count = n;
    ink.background[0] = static_cast<uint8_t>((most >> 10 & 31) << 3 | 4);
    ink.background[1] = static_cast<uint8_t>((most >> 5 & 31) << 3 | 4);
    ink.background[2] = static_cast<uint8_t>((most & 31) << 3 | 4);
    return ink;
}

class SceneScreenshot : public testing::TestWithParam<Screen> {};

TEST_P(SceneScreenshot, ShowsItsLabelsInTheirColours) {
    const Screen& screen = GetParam();
    const std::map<std::string, Layout> layout = LaidOut(screen);
    std::string script = screen.steps;
    for (const Label& label : screen.labels) {
        ASSERT_TRUE(layout.count(label.path)) << "no label " << label.path << " in " << screen.scene;
        const Layout& at = layout.at(label.path);
        // A label with a name of its own is read in the run; the others show
        // what the scene gave them on its start.
        if (at.uniqueName) script += "expect-text " + LeafOf(label.path) + " \"" + label.text + "\"\n";
        else EXPECT_EQ(at.text, label.text) << label.path;
    }
    const std::string shot = windowed_run::Artifacts() + "/Scene-" + screen.name + ".png";
    script += "screenshot " + shot + "\n";
    ASSERT_EQ(windowed_run::Run(std::string("Scene-") + screen.name, screen.args, script), 0)
        << "see artifacts/Scene-" << screen.name << ".log";

    RgbaPicture p;
    std::string error;
    ASSERT_TRUE(PngFile::Load(shot, p, error)) << error;
    ASSERT_EQ(p.width, kWidth);
    ASSERT_EQ(p.height, kHeight);
    for (const Label& label : screen.labels) {
        const Layout& at = layout.at(label.path);
        const Ink ink = InkIn(p, at);
        EXPECT_GT(ink.lettering, 15) << label.path << ": no lettering in its colour";
        EXPECT_LT(ink.lettering, ink.pixels * 3 / 4) << label.path << ": its box is all one colour";
        EXPECT_GT(Distance(ink.background, at.colour), 60) << label.path << ": written in its background's colour";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SceneScreenshot, testing::ValuesIn(Screens()),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
