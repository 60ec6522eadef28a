// Every label on every screen reads at 4.5 : 1 or more against what is behind
// it. Each screen is drawn once per phone shape in a hidden window, and every
// text label the scene holds at that moment (read from the runner's scene dump,
// so a label added to a scene is measured without being listed here) is found
// on that picture by its colour and measured against the pixels around its
// letters. The pictures stay in the build folder's artifacts/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <ostream>

#include "platform/backends/sdl/PngFile.h"
#include "tests/screenshots/DumpedLabels.h"
#include "tests/screenshots/PictureMeasures.h"
#include "tests/screenshots/PlayerScreens.h"
#include "tests/screenshots/WindowedRun.h"

namespace {

using dumped_labels::DumpedLabel;
using player_screens::PlayerScreen;

// A phone in device pixels: 360 x 640 CSS px at ratio 2 and 390 x 844 at ratio 3.
struct Phone {
    int width, height;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
const Phone kPhones[] = {{720, 1280}, {1170, 2532}};

struct Case {
    PlayerScreen screen;
    Phone phone;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.screen.name << " at " << c.phone.Name(); }

std::vector<Case> Cases() {
    std::vector<Case> out;
    for (const PlayerScreen& s : player_screens::All())
        for (const Phone& p : kPhones) out.push_back({s, p});
    return out;
}

constexpr double kLeastContrast = 4.5;

// A label a player reads: shown, with letters or digits in it (a lone emoji is
// drawn in its own colours, a picture rather than text), not faded out, on top
// of the screen, and at least partly on the picture.
bool Readable(const DumpedLabel& l, const PlayerScreen& screen, const Phone& phone) {
    const bool blank = std::none_of(l.text.begin(), l.text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    const picture_measures::Box b = dumped_labels::InkBox(l);
    const bool onPicture = b.x1 > 0 && b.y1 > 0 && b.x0 < phone.width && b.y0 < phone.height;
    return l.shown && !blank && l.alpha > 0.5f && l.path.rfind(screen.onTop, 0) == 0 && onPicture;
}

// A drop shadow: a darker copy of a label's text a few pixels from it. It is
// read as part of that label (the ring around its letters), not on its own.
bool IsShadow(const DumpedLabel& l, const std::vector<DumpedLabel>& all) {
    for (const DumpedLabel& m : all) {
        if (&m == &l || m.text != l.text || !m.shown) continue;
        const float near = 0.15f * std::max(l.lineHeight, m.lineHeight);
        const bool beside = std::fabs(m.box[0] - l.box[0]) < near && std::fabs(m.box[1] - l.box[1]) < near;
        if (beside && picture_measures::Luminance(m.colour) > picture_measures::Luminance(l.colour)) return true;
    }
    return false;
}

class LabelContrast : public testing::TestWithParam<Case> {};

TEST_P(LabelContrast, EveryLabelReadsAtFourAndAHalfToOne) {
    const PlayerScreen& screen = GetParam().screen;
    const Phone& phone = GetParam().phone;
    const std::string name = "Contrast-" + screen.name + "-" + phone.Name();
    const std::string base = windowed_run::Artifacts() + "/" + name, shot = base + ".png", dump = base + "-scene.json";
    ASSERT_EQ(windowed_run::Run(name, screen.args + " --screen " + phone.Name(),
                                screen.steps + "dump-scene " + dump + "\nscreenshot " + shot + "\n"),
              0)
        << "see " << base << ".log";
    RgbaPicture p;
    std::string error;
    ASSERT_TRUE(PngFile::Load(shot, p, error)) << error;
    ASSERT_EQ(p.width, phone.width);

    int measured = 0;
    double least = 99;
    std::string leastLabel;
    const std::vector<DumpedLabel> labels = dumped_labels::Read(dump);
    for (const DumpedLabel& l : labels) {
        if (!Readable(l, screen, phone) || IsShadow(l, labels)) continue;
        ++measured;
        const picture_measures::LabelReading r = picture_measures::ReadLabel(p, dumped_labels::InkBox(l), l.colour);
        EXPECT_GE(r.letters, 8) << screen.name << " at " << phone.Name() << ": \"" << l.text << "\" (" << l.path
                                << ") is not drawn in its colour";
        EXPECT_GE(r.contrast, kLeastContrast) << screen.name << " at " << phone.Name() << ": \"" << l.text << "\" ("
                                              << l.path << ") reads at " << r.contrast << " : 1";
        if (r.contrast < least) least = r.contrast, leastLabel = l.text;
    }
    EXPECT_GE(measured, 3) << screen.name << ": the dump holds no labels";
    std::cout << screen.name << " at " << phone.Name() << ": " << measured << " labels, the least contrast "
              << least << " : 1 (\"" << leastLabel << "\")\n";
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelContrast, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& i) {
                             return i.param.screen.name + "_" + i.param.phone.Name();
                         });

}  // namespace
