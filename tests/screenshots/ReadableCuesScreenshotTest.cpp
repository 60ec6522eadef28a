// What a player can read at a glance, on every screen shape the game ships for:
// a payment and a penalty text float over the kitchen, each legible against what
// lies around its letters; each waiting customer's patience bar sits under its
// own customer, inside the screen; and for a red-green colour-blind player the
// three patience stages and the tiles that need the grill still stand apart.
// The pictures stay in the build folder's artifacts/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <vector>

#include "platform/backends/sdl/PngFile.h"
#include "platform/core/NumberText.h"
#include "tests/screenshots/PictureMeasures.h"
#include "tests/screenshots/WindowedRun.h"

namespace {

using namespace picture_measures;

struct Screen {
    int width, height;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
void PrintTo(const Screen& s, std::ostream* out) { *out << s.Name(); }

std::string ReadFile(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A number of the dump or the log; NaN when it is none, so every check on it fails.
float Number(const std::ssub_match& text) { return ParseFloat(text.str()).value_or(NAN); }

// An object of the runner's scene dump: its path, world position and world scale.
struct Placed {
    std::string path;
    float x = 0, y = 0, sx = 0, sy = 0;
};

// Every active object whose whole path (and tag) match the patterns.
std::vector<Placed> Dumped(const std::string& dump, const std::string& pathPattern, const std::string& tag = "[^\"]*") {
    const std::regex entry("\"path\":\"(" + pathPattern + ")\",\"name\":\"[^\"]*\",\"tag\":\"" + tag +
                           "\",\"active\":true,\"position\":\\[([^,]+),([^,]+),[^\\]]+\\],\"scale\":\\[([^,]+),([^,]+),");
    std::vector<Placed> found;
    std::istringstream lines(ReadFile(dump));
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, entry))
            found.push_back({m[1], Number(m[2]), Number(m[3]), Number(m[4]), Number(m[5])});
    }
    return found;
}

// World to screen through the game's camera: where it stands comes from the
// dump, its size from the log (the game grows it on screens taller than 5:3).
struct View {
    Screen screen;
    float camX = 0, camY = 0, camSize = 5.05f;
    float Ppu() const { return screen.height / (2 * camSize); }
    float Sx(float x) const { return screen.width / 2.0f + (x - camX) * Ppu(); }
    float Sy(float y) const { return screen.height / 2.0f - (y - camY) * Ppu(); }
    Box Around(const Placed& o, float halfW, float halfH) const {
        return {static_cast<int>(Sx(o.x - halfW)), static_cast<int>(Sy(o.y + halfH)), static_cast<int>(Sx(o.x + halfW)),
                static_cast<int>(Sy(o.y - halfH))};
    }
};

View ViewOf(const Screen& screen, const std::string& dump, const std::string& log) {
    View v{screen};
    const std::vector<Placed> cam = Dumped(dump, "MainCamera");
    if (!cam.empty()) v.camX = cam[0].x, v.camY = cam[0].y;
    std::smatch m;
    const std::string text = ReadFile(log);
    if (std::regex_search(text, m, std::regex("ratioDiff: (-?[0-9.e-]+)"))) {
        const float diff = Number(m[1]);
        if (diff > 0.2f) v.camSize = diff * 2.5f + 5.05f;
    }
    return v;
}

// Runs the free-play game at seed 7 on `screen` with the script (its log is
// artifacts/NAME.log).
int RunGame(const std::string& name, const Screen& screen, const std::string& script) {
    return windowed_run::Run(name, "--seed 7 --scene Game --set-pref gameMode=string:FREEPLAY --screen " + screen.Name(),
                             script);
}

int ColourDistance(const uint8_t* px, const int c[3]) {
    return std::abs(px[0] - c[0]) + std::abs(px[1] - c[1]) + std::abs(px[2] - c[2]);
}

// How a money text reads: its letters are the pixels of its fill colour deep
// inside a stroke (every neighbour close to the fill, so no blended edge); what
// they are read against is the ring one to three pixels outside the strokes,
// where an outline lies or, without one, the kitchen behind. The median of the
// letters' contrast to that ring is what the eye gets along the letter edges.
struct TextReading {
    int letters = 0;
    double contrast = 0;
};

TextReading ReadText(const RgbaPicture& p, Box b, const int fill[3]) {
    b = Clip(p, b);
    auto near = [&](int x, int y, int limit) {
        return x >= 0 && y >= 0 && x < p.width && y < p.height && ColourDistance(p.At(x, y), fill) < limit;
    };
    auto isCore = [&](int x, int y) {
        if (!near(x, y, 40)) return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!near(x + dx, y + dy, 90)) return false;
        return true;
    };
    const int w = b.x1 - b.x0, h = b.y1 - b.y0;
    if (w <= 0 || h <= 0) return {};
    std::vector<char> core(static_cast<size_t>(w) * h, 0);
    TextReading r;
    double fillLum = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x)
            if (isCore(x, y)) {
                core[(y - b.y0) * w + (x - b.x0)] = 1;
                fillLum += Luminance(p.At(x, y));
                ++r.letters;
            }
    if (r.letters == 0) return r;
    fillLum /= r.letters;
    std::vector<double> ring;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            if (near(x, y, 90)) continue;
            bool close = false;
            for (int dy = -3; dy <= 3 && !close; ++dy)
                for (int dx = -3; dx <= 3 && !close; ++dx) {
                    const int cx = x + dx - b.x0, cy = y + dy - b.y0;
                    close = cx >= 0 && cy >= 0 && cx < w && cy < h && core[cy * w + cx];
                }
            if (close) ring.push_back(Contrast(fillLum, Luminance(p.At(x, y))));
        }
    if (ring.empty()) return r;
    std::nth_element(ring.begin(), ring.begin() + ring.size() / 2, ring.end());
    r.contrast = ring[ring.size() / 2];
    return r;
}

const Screen kScreens[] = {{540, 900}, {1080, 1800}, {1280, 720}, {1080, 2400}};

// The first customer asks for a cheese sandwich (seed 7); once a second one is
// in, the first is served and an onion goes straight into the bin: "$..." rises
// at the customer, "- $..." at the bin (grown to full size), while two
// customers still wait.
const char* kServeAndWaste =
    "wait-log \"would like a Cheese Sandwich\" 10\nwait-log \"would like a Egg Sandwich\" 20\nwait 2\n"
    "drag Ingredient-01 @-1.9,-1.75\nwait 0.3\ndrag Ingredient-05 @-1.9,-1.75\nwait 0.3\n"
    "drag Ingredient-10 @-1.9,-1.75\nwait 0.3\ndrag serverPlate-1 tag:customer#0\n"
    "wait-log \"Order is correct.\" 1\ndrag Ingredient-06 @0,-1.75\nwait 0.2\ndrag serverPlate-2 @2.2,-2.95\nframes 18\n";

class ReadableCues : public testing::TestWithParam<Screen> {};

TEST_P(ReadableCues, MoneyTextsStandOutAndEachBarSitsUnderItsOwnCustomer) {
    const Screen screen = GetParam();
    const std::string name = "Readable-" + screen.Name(), base = windowed_run::Artifacts() + "/" + name;
    const std::string shot = base + ".png", dump = base + "-scene.json";
    ASSERT_EQ(RunGame(name, screen, std::string(kServeAndWaste) + "dump-scene " + dump + "\nscreenshot " + shot + "\n"), 0)
        << "see " << base << ".log";
    RgbaPicture p;
    std::string error;
    ASSERT_TRUE(PngFile::Load(shot, p, error)) << error;
    const View view = ViewOf(screen, dump, base + ".log");

    // Both texts, the gold payment and the red penalty, at 4.5 : 1 or more.
    const std::vector<Placed> texts = Dumped(dump, "Money3dText");
    ASSERT_GE(texts.size(), 2u) << "a payment and a penalty text on screen";
    const int gold[3] = {255, 210, 63}, red[3] = {255, 107, 90};
    int goldSeen = 0, redSeen = 0;
    for (const Placed& t : texts) {
        const Box box = view.Around(t, 1.1f, 0.45f);
        for (const int* fill : {gold, red}) {
            const TextReading r = ReadText(p, box, fill);
            if (r.letters < 20) continue;  // not this colour
            (fill == gold ? goldSeen : redSeen)++;
            EXPECT_GE(r.contrast, 4.5) << (fill == gold ? "payment" : "penalty") << " text at " << t.x << "," << t.y
                                       << " on " << screen.Name();
            std::cout << screen.Name() << (fill == gold ? " payment" : " penalty") << " text contrast " << r.contrast
                      << " : 1 (" << r.letters << " letter pixels)\n";
        }
    }
    EXPECT_EQ(goldSeen, 1) << "the gold payment text";
    EXPECT_EQ(redSeen, 1) << "the red penalty text";

    // Every waiting customer's bar: under its own customer, nearer it than any
    // other, inside the screen, and drawn (its calm green shows there).
    const std::vector<Placed> customers = Dumped(dump, "Customer_[0-9]+", "customer");
    const std::vector<Placed> frames = Dumped(dump, "Customer_[0-9]+/PatienceBar/Frame");
    ASSERT_GE(customers.size(), 2u) << "two customers wait";
    const int calm[3] = {158, 245, 158};
    size_t barsSeen = 0;
    for (const Placed& bar : frames) {
        const std::string owner = bar.path.substr(0, bar.path.find('/'));
        const auto it = std::find_if(customers.begin(), customers.end(), [&](const Placed& c) { return c.path == owner; });
        if (it == customers.end()) continue;  // paid and leaving: its bar shrinks away
        ++barsSeen;
        float own = 1e9f, other = 1e9f;
        for (const Placed& c : customers) {
            float& d = c.path == owner ? own : other;
            d = std::min(d, std::hypot(c.x - bar.x, c.y - bar.y));
        }
        EXPECT_LT(own * 2, other) << bar.path << " on " << screen.Name();
        EXPECT_LT(bar.y, it->y) << bar.path << " is not under its customer";
        // The bar lies on its side: its long edge runs across the screen.
        const float halfLong = std::max(bar.sx, bar.sy) / 2, halfShort = std::min(bar.sx, bar.sy) / 2;
        const Box b = view.Around(bar, halfLong, halfShort);
        EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= screen.width && b.y1 <= screen.height)
            << bar.path << " leaves the screen on " << screen.Name();
        int green = 0;
        for (int y = Clip(p, b).y0; y < Clip(p, b).y1; ++y)
            for (int x = Clip(p, b).x0; x < Clip(p, b).x1; ++x) green += ColourDistance(p.At(x, y), calm) < 60;
        EXPECT_GT(green, (b.x1 - b.x0) * (b.y1 - b.y0) / 5) << bar.path << " is hidden on " << screen.Name();
    }
    EXPECT_EQ(barsSeen, customers.size()) << "a waiting customer without its bar";
}

// The mean luminance of a patience bar's fill, as a deuteranope sees it: every
// pixel of the bar that is not its dark frame.
double FillLuminance(const RgbaPicture& p, Box b) {
    b = Clip(p, b);
    const int frame[3] = {64, 38, 26};
    double sum = 0;
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x)
            if (ColourDistance(p.At(x, y), frame) > 90) {
                sum += Luminance(Deuteranopia(ToLinear(p.At(x, y))));
                ++n;
            }
    return n ? sum / n : -1;
}

// One customer watched through its wait: content, then hurried past half its
// patience, then late past three quarters (the first customer of seed 7 waits
// 30 s once seated). A red-green colour-blind player must still tell the three
// bars apart, and tell the tiles that need the grill from the others.
TEST(ReadableCuesForColourBlindPlayers, PatienceStagesAndGrillTilesStandApart) {
    const Screen screen{540, 900};
    const std::string name = "Readable-stages", base = windowed_run::Artifacts() + "/" + name;
    const double afterCreation[] = {3, 19, 28};  // seated about 1 s after it is created
    std::string script = "wait-log \"would like a Cheese Sandwich\" 10\n";
    double at = 0;
    for (int stage = 0; stage < 3; ++stage) {
        script += "wait " + std::to_string(afterCreation[stage] - at) + "\n";
        at = afterCreation[stage];
        const std::string stem = base + "-" + std::to_string(stage);
        script += "dump-scene " + stem + "-scene.json\nscreenshot " + stem + ".png\n";
    }
    ASSERT_EQ(RunGame(name, screen, script), 0) << "see " << base << ".log";
    std::smatch m;
    const std::string log = ReadFile(base + ".log");
    ASSERT_TRUE(std::regex_search(log, m, std::regex("(Customer_[0-9]+) would like a Cheese Sandwich")));
    const std::string customer = m[1];

    double fill[3];
    for (int stage = 0; stage < 3; ++stage) {
        const std::string stem = base + "-" + std::to_string(stage), dump = stem + "-scene.json";
        RgbaPicture p;
        std::string error;
        ASSERT_TRUE(PngFile::Load(stem + ".png", p, error)) << error;
        // The stage the bar is in, by the mark it shows.
        const char* mark[] = {nullptr, "Mark-Hurry", "Mark-Late"};
        for (int other = 1; other < 3; ++other)
            EXPECT_EQ(Dumped(dump, customer + "/PatienceBar/" + mark[other]).size(), other == stage ? 1u : 0u)
                << "shot " << stage << " is not in its stage";
        const std::vector<Placed> bar = Dumped(dump, customer + "/PatienceBar/Frame");
        ASSERT_EQ(bar.size(), 1u) << customer << " has no bar in shot " << stage;
        const View view = ViewOf(screen, dump, base + ".log");
        fill[stage] = FillLuminance(p, view.Around(bar[0], std::max(bar[0].sx, bar[0].sy) / 2,
                                                   std::min(bar[0].sx, bar[0].sy) / 2));
        ASSERT_GE(fill[stage], 0) << "no fill drawn in shot " << stage;

        if (stage != 0) continue;
        // The tiles, on the first shot: each grill tile's backing against each other tile's.
        std::vector<double> grill, other;
        for (int id = 1; id <= 10; ++id) {
            char tile[16];
            std::snprintf(tile, sizeof tile, "Ingredient-%02d", id);
            const std::vector<Placed> t = Dumped(dump, tile);
            ASSERT_EQ(t.size(), 1u) << tile;
            const double l = MedianDeuteranopeLuminance(p, view.Around(t[0], 0.4f * t[0].sx, 0.4f * t[0].sy));
            (id == 2 || id == 7 || id == 9 ? grill : other).push_back(l);
        }
        for (double g : grill)
            for (double o : other) {
                EXPECT_GE(Contrast(g, o), 3.0) << "a grill tile reads like the others to a colour-blind player";
                std::cout << "grill tile against another, for a deuteranope: " << Contrast(g, o) << " : 1\n";
            }
    }
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            std::cout << "patience stages " << a << " and " << b << ", for a deuteranope: " << Contrast(fill[a], fill[b])
                      << " : 1\n";
            EXPECT_GE(Contrast(fill[a], fill[b]), 1.5) << "stages " << a << " and " << b << " look alike";
        }
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadableCues, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& i) { return i.param.Name(); });

}  // namespace
