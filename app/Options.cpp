#include "app/Options.h"

#include <optional>

#include "platform/core/NumberText.h"

namespace {
constexpr uint32_t kMaxScreenSide = 16384;

// WIDTHxHEIGHT, both sides from 1 to kMaxScreenSide pixels.
bool ParseScreen(const std::string& text, Options& o) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    std::optional<uint32_t> w = ParseUnsigned(std::string_view(text).substr(0, x));
    std::optional<uint32_t> h = ParseUnsigned(std::string_view(text).substr(x + 1));
    if (!w || !h || *w == 0 || *h == 0 || *w > kMaxScreenSide || *h > kMaxScreenSide) return false;
    o.screenWidth = static_cast<int>(*w);
    o.screenHeight = static_cast<int>(*h);
    return true;
}
}  // namespace

const char* UsageText() {
    return "usage: bistro [--headless] [--scene NAME] [--prefs PATH|:memory:] [--set-pref KEY=TYPE:VALUE]...\n"
           "              [--seed N] [--screen WxH] [--script PATH|-] [--seconds S] [--dump-prefs PATH]\n"
           "              [--shuffle-ticks] [--scene-file NAME=PATH]...\n"
           "              [--renderer accelerated|software] [--software-renderer]\n";
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--shuffle-ticks") o.shuffleTicks = true;
        else if (a == "--software-renderer") o.renderer = "software";
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--prefs") {
            if (!value(o.prefsPath)) return false;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--dump-prefs") {
            if (!value(o.dumpPrefs)) return false;
        } else if (a == "--set-pref") {
            if (!value(v)) return false;
            o.setPrefs.push_back(v);
        } else if (a == "--renderer") {
            if (!value(o.renderer)) return false;
            if (o.renderer != "accelerated" && o.renderer != "software")
                return error = "--renderer takes accelerated or software, got \"" + o.renderer + "\"", false;
        } else if (a == "--scene-file") {
            if (!value(v)) return false;
            if (v.find('=') == std::string::npos || v.front() == '=')
                return error = "--scene-file takes NAME=PATH", false;
            o.sceneFiles.push_back(v);
        } else if (a == "--seed") {
            if (!value(v)) return false;
            std::optional<uint32_t> seed = ParseUnsigned(v);
            if (!seed) return error = "--seed takes a whole number, got \"" + v + "\"", false;
            o.seed = *seed;
        } else if (a == "--screen") {
            if (!value(v)) return false;
            if (!ParseScreen(v, o)) return error = "--screen takes WIDTHxHEIGHT in pixels, got \"" + v + "\"", false;
            o.screenGiven = true;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            std::optional<float> seconds = ParseFloat(v);
            if (!seconds || *seconds < 0)
                return error = "--seconds takes a number of seconds, got \"" + v + "\"", false;
            o.seconds = *seconds;
        } else {
            error = "unknown option \"" + a + "\"";
            return false;
        }
    }
    return true;
}
