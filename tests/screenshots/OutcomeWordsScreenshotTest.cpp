// Each outcome's word as a player on a 360x640 phone sees it, in a real window:
// "Wrong order" over a customer handed a wrong plate, "Left hungry" over one
// whose patience ran out, "Burnt!" over a patty left on the grill. The word is
// on screen whole, its letters big enough to read and edged by their dark
// outline at 4.5 : 1 or more. The pictures stay in the build folder's artifacts/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/backends/sdl/PngFile.h"
#include "platform/core/NumberText.h"
#include "tests/screenshots/PictureMeasures.h"
#include "tests/screenshots/WindowedRun.h"

namespace {
using namespace picture_measures;

constexpr int kWidth = 360, kHeight = 640;

struct Outcome {
    const char* name;
    const char* words;
    const char* script;  // ends when the word has finished rising (seed 7)
};
void PrintTo(const Outcome& o, std::ostream* out) { *out << o.name; }

const Outcome kOutcomes[] = {
    {"WrongOrder", "Wrong order",
     "wait-log \"would like a Cheese Sandwich\" 10\nwait 2\ndrag Ingredient-01 @-1.9,-1.75\nwait 0.3\n"
     "drag Ingredient-10 @-1.9,-1.75\nwait 0.3\ndrag serverPlate-1 tag:customer#0\n"
     "wait-log \"Order is not correct.\" 1\nwait 0.6\n"},
    // The first customer of seed 7 gives up about 31.5 s after it orders.
    {"LeftHungry", "Left hungry", "wait-log \"would like a Cheese Sandwich\" 10\nwait 32\n"},
    // A patty let go over the grill burns about 8.5 s later.
    {"Burnt", "Burnt!", "wait 5\ndrag Ingredient-02 @-1.6,-2.95\nwait 8.9\n"},
};

std::string ReadFile(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

int Distance(const uint8_t* px, const int c[3]) {
    return std::abs(px[0] - c[0]) + std::abs(px[1] - c[1]) + std::abs(px[2] - c[2]);
}

class OutcomeWords : public testing::TestWithParam<Outcome> {};

TEST_P(OutcomeWords, TheWordIsOnScreenWholeAndReadable) {
    const Outcome o = GetParam();
    const std::string name = std::string("Outcome-") + o.name, base = windowed_run::Artifacts() + "/" + name;
    const std::string shot = base + ".png", dump = base + "-scene.json";
    const std::string args = "--seed 7 --scene Game --set-pref gameMode=string:FREEPLAY --screen " +
                             std::to_string(kWidth) + "x" + std::to_string(kHeight);
    ASSERT_EQ(windowed_run::Run(name, args, std::string(o.script) + "dump-scene " + dump + "\nscreenshot " + shot + "\n"),
              0)
        << "see " << base << ".log";

    // Exactly one word label, saying this outcome's word.
    const std::string text = ReadFile(dump);
    const std::regex label("\"path\":\"OutcomeText\",[^\\n]*?\"active\":true,\"position\":\\[([^,]+),([^,]+),"
                           "[^\\n]*?\"text\":\"([^\"]*)\"");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, label)) << "no word on screen";
    EXPECT_EQ(m[3].str(), o.words);
    const float wx = ParseFloat(m[1].str()).value_or(NAN), wy = ParseFloat(m[2].str()).value_or(NAN);
    const std::string rest = m.suffix().str();
    EXPECT_FALSE(std::regex_search(rest, m, label)) << "a second word";

    RgbaPicture p;
    std::string error;
    ASSERT_TRUE(PngFile::Load(shot, p, error)) << error;
    ASSERT_EQ(p.width, kWidth);
    // A camera at the origin with 5.05 world units of half height fills a 360x640 screen's height.
    const float ppu = kHeight / (2 * 5.05f);
    const int cx = static_cast<int>(kWidth / 2.0f + wx * ppu), cy = static_cast<int>(kHeight / 2.0f - wy * ppu);

    // The word's letters: its cream fill, in a box around its place; the whole
    // run of them lies inside the screen, tall enough to read.
    const int fill[3] = {255, 241, 220}, outline[3] = {30, 14, 6};
    int x0 = kWidth, x1 = -1, y0 = kHeight, y1 = -1, letters = 0, edged = 0;
    double fillLum = 0, edgeLum = 0;
    for (int y = std::max(cy - 14, 0); y < std::min(cy + 14, kHeight); ++y)
        for (int x = std::max(cx - 90, 0); x < std::min(cx + 90, kWidth); ++x) {
            if (Distance(p.At(x, y), fill) > 40) continue;
            ++letters;
            fillLum += Luminance(p.At(x, y));
            // The outline two pixels off the stroke, where the eye reads the edge.
            // Only edged cream is the word's (the order bubble is cream too).
            bool isEdge = false;
            for (auto [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}})
                if (x + dx >= 0 && x + dx < kWidth && y + dy >= 0 && y + dy < kHeight &&
                    Distance(p.At(x + dx, y + dy), outline) < 90) {
                    ++edged;
                    edgeLum += Luminance(p.At(x + dx, y + dy));
                    isEdge = true;
                }
            if (isEdge) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    ASSERT_GT(letters, 60) << o.words << " is not drawn near " << cx << "," << cy;
    EXPECT_GT(x0, 0) << o.words << " runs off the left edge";
    EXPECT_LT(x1, kWidth - 1) << o.words << " runs off the right edge";
    // 11 CSS pixels of type on a 360-wide phone: capitals of 8 pixels or more.
    EXPECT_GE(y1 - y0 + 1, 8) << o.words << " is too small to read";
    ASSERT_GT(edged, letters / 4) << o.words << " has no outline around it";
    const double contrast = Contrast(fillLum / letters, edgeLum / edged);
    EXPECT_GE(contrast, 4.5) << o.words;
    std::printf("%s: %d letter pixels, %d..%d x %d..%d, contrast %.1f : 1\n", o.words, letters, x0, x1, y0, y1, contrast);
}

INSTANTIATE_TEST_SUITE_P(Phone, OutcomeWords, testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
