// Room for every eye and every finger, on every screen, on the phone shapes the
// game is played on (with and without a notch) and in the desktop's smallest
// window: every label at least 11 px (CSS px, that is points), every button and
// everything the player picks up at least 44 x 44, and no label on another one
// or past the screen's edge. Read from the laid out rects and font sizes; no
// picture is drawn. Every label, button and collider the screen shows is
// measured, so new ones are measured too. The menus, the career map, the shop,
// the coin packs, the pause panel and the end panel are measured; the kitchen
// in play is not yet (its tile labels and HUD captions are still too small).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backends/sdl/WindowFit.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectPath.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/LabelBox.h"
#include "platform/render/RectTransform.h"
#include "platform/render/TextLabel.h"
#include "tests/support/GameScene.h"

namespace {

// A screen in CSS px (points on a desktop), its device pixel ratio, and the
// notch's insets the page keeps the game's canvas out of.
struct Shape {
    const char* name;
    float width, height, ratio;
    float top = 0, bottom = 0, left = 0, right = 0;
    int PixelsWide() const { return static_cast<int>(std::lround((width - left - right) * ratio)); }
    int PixelsHigh() const { return static_cast<int>(std::lround((height - top - bottom) * ratio)); }
};
void PrintTo(const Shape& s, std::ostream* out) { *out << s.name; }

// A notch at the top and the home bar at the bottom of a portrait phone; on a
// landscape tablet the bars sit at the sides.
Shape WithNotch(Shape s, float top, float bottom, float left = 0, float right = 0) {
    s.top = top, s.bottom = bottom, s.left = left, s.right = right;
    return s;
}

const Shape kPhone390{"390x844_r3", 390, 844, 3};
const Shape kPhone360{"360x640_r2", 360, 640, 2};
const Shape kPhone412{"412x915_r2_6", 412, 915, 2.6f};
const Shape kTablet{"820x1180_r2", 820, 1180, 2};
const Shape kTabletLandscape{"1180x820_r2", 1180, 820, 2};
// The desktop window at its least size, in points.
const Shape kDesktopLeast{"desktop_least", static_cast<float>(WindowFit::Minimum(1).width),
                          static_cast<float>(WindowFit::Minimum(1).height), 1};

const Shape kShapes[] = {
    kPhone390, WithNotch(kPhone390, 47, 34), kPhone360, WithNotch(kPhone360, 24, 0), kPhone412,
    WithNotch(kPhone412, 24, 16), kTablet, WithNotch(kTablet, 24, 20), kTabletLandscape,
    WithNotch(kTabletLandscape, 0, 20, 24, 24), kDesktopLeast,
};
std::string NameOf(const Shape& s) { return std::string(s.name) + (s.top + s.bottom + s.left > 0 ? "_notch" : ""); }

constexpr float kLeastTextPx = 11;    // the font's size (its em), CSS px
constexpr float kLeastTargetPx = 44;  // each side of a press area, CSS px
// A line of the game's font is 1.164 of its em (both backends size fonts so).
constexpr float kLinePerEm = 1.164f;
// The widest a line of text runs, per character, as a share of its line height.
constexpr float kWidthPerCharacter = 0.62f;

bool HasLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const Rect& r, float w, float h) {
    const float slack = 0.5f;
    return r.x >= -slack && r.y >= -slack && r.x + r.width <= w + slack && r.y + r.height <= h + slack;
}

std::string Describe(const Rect& r) {
    std::ostringstream s;
    s << r.x << "," << r.y << " " << r.width << "x" << r.height;
    return s.str();
}

// The pixels a label's letters take: one line high per line of text, as wide as
// the text runs (at most its rect for a UI label), placed as its alignment says.
Rect InkOf(const TextLabel& label, const LabelBox& at) {
    int lines = 1, longest = 0, current = 0;
    for (const char c : label.text) {
        if (c == '\n') ++lines, current = 0;
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) longest = std::max(longest, ++current);
    }
    float width = longest * kWidthPerCharacter * at.lineHeight;
    const float height = lines * at.lineHeight;
    const float cy = at.box.y + at.box.height / 2;
    float x = at.box.x + at.box.width / 2 - width / 2;
    if (at.ui && width > at.box.width) width = at.box.width, x = at.box.x;
    return {x, cy - height / 2, width, height};
}

// One thing on the screen that must stand clear of the others.
struct Piece {
    std::string path, what;
    Rect rect;
};

class ComfortLayout : public testing::TestWithParam<Shape> {
protected:
    void SetUp() override { h_ = std::make_unique<GameScene>(GetParam().PixelsWide(), GetParam().PixelsHigh()); }

    // Every figure of the screen now shown: label sizes, press areas and clashes.
    void Measure(const std::string& screen, const std::string& onTop = "") {
        const Shape& shape = GetParam();
        const float w = static_cast<float>(shape.PixelsWide()), ht = static_cast<float>(shape.PixelsHigh());
        const std::string where = screen + " at " + NameOf(shape) + ": ";
        float leastText = 1e9f, leastTarget = 1e9f;
        std::string leastTextName, leastTargetName;
        std::vector<Piece> pieces;
        for (GameObject* o : h_->world().AllObjects()) {
            if (o->IsTemplate() || o->IsDestroyed() || !o->activeInHierarchy()) continue;
            const std::string path = ObjectPath(*o);
            if (path.rfind(onTop, 0) != 0) continue;
            if (const auto* label = o->GetComponent<TextLabel>(); label && label->enabled && HasLetters(label->text)) {
                const std::optional<LabelBox> at = LabelBoxOf(*o);
                if (!at || label->color.a < 0.5f) continue;
                const float px = at->lineHeight / shape.ratio / kLinePerEm;
                EXPECT_GE(px, kLeastTextPx) << where << "\"" << label->text << "\" (" << path << ") is " << px << " px";
                if (px < leastText) leastText = px, leastTextName = label->text;
                pieces.push_back({path, "\"" + label->text + "\"", InkOf(*label, *at)});
            }
            if (const auto* button = o->GetComponent<Button>(); button && button->enabled && button->interactable) {
                const Rect r = RectTransform::RectOf(*o);
                CheckTarget(where, path, r, leastTarget, leastTargetName);
            }
            if (const auto* box = o->GetComponent<BoxCollider>(); box && box->enabled) {
                const Vector3 s = o->transform().lossyScale();
                const Vector3 c = o->transform().position() + box->center.Scaled(s);
                const Camera* cam = Camera::main();
                const Vector3 a = cam->WorldToScreenPoint({c.x - std::fabs(box->size.x * s.x) / 2,
                                                           c.y + std::fabs(box->size.y * s.y) / 2, c.z});
                const Vector3 b = cam->WorldToScreenPoint({c.x + std::fabs(box->size.x * s.x) / 2,
                                                           c.y - std::fabs(box->size.y * s.y) / 2, c.z});
                CheckTarget(where, path, {a.x, a.y, b.x - a.x, b.y - a.y}, leastTarget, leastTargetName);
            }
        }
        for (const Piece& p : pieces)
            EXPECT_TRUE(Inside(p.rect, w, ht)) << where << p.what << " (" << p.path << ") at " << Describe(p.rect)
                                               << " crosses the screen's edge";
        for (size_t i = 0; i < pieces.size(); ++i)
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                const Piece &a = pieces[i], &b = pieces[j];
                if (a.path.rfind(b.path + "/", 0) == 0 || b.path.rfind(a.path + "/", 0) == 0) continue;
                EXPECT_FALSE(Overlap(a.rect, b.rect)) << where << a.what << " (" << a.path << ") at " << Describe(a.rect)
                                                      << " overlaps " << b.what << " (" << b.path << ") at "
                                                      << Describe(b.rect);
            }
        std::cout << where << "the least text " << leastText << " px (\"" << leastTextName << "\"), the least target "
                  << leastTarget << " px (" << leastTargetName << ")\n";
    }

    void CheckTarget(const std::string& where, const std::string& path, const Rect& r, float& least,
                     std::string& leastName) {
        const float side = std::min(r.width, r.height) / GetParam().ratio;
        EXPECT_GE(side, kLeastTargetPx) << where << path << " is a target of " << r.width / GetParam().ratio << "x"
                                        << r.height / GetParam().ratio << " px";
        if (side < least) least = side, leastName = path;
    }

    std::unique_ptr<GameScene> h_;
};

TEST_P(ComfortLayout, EveryLabelReadsEveryTargetFitsAFingerAndNothingClashes) {
    for (const char* scene : {"Menu", "LevelSelection", "Shop", "BuyCoinPack"}) {
        h_->Load(scene);
        h_->Frames(2);
        Measure(scene);
    }
    h_->StartFreePlay();
    h_->Click("Button-Pause");
    h_->Frames(2);
    Measure("Pause", "PauseUI/");
    h_->LoadCareer(500, 3, {2}, false);
    h_->Seconds(8);
    Measure("TimeOut", "GameOverUI/");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ComfortLayout, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& i) { return NameOf(i.param); });

}  // namespace
