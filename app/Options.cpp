#include "app/Options.h"

#include <cstdio>

namespace {
bool ParseUnsigned(const std::string& s, unsigned long& out) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
    try {
        out = std::stoul(s);
        return true;
    } catch (...) {
        return false;
    }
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
        else if (a == "--scene") { if (!value(o.scene)) return false; }
        else if (a == "--prefs") { if (!value(o.prefsPath)) return false; }
        else if (a == "--script") { if (!value(o.script)) return false; }
        else if (a == "--dump-prefs") { if (!value(o.dumpPrefs)) return false; }
        else if (a == "--set-pref") { if (!value(v)) return false; o.setPrefs.push_back(v); }
        else if (a == "--renderer") {
            if (!value(o.renderer)) return false;
            if (o.renderer != "accelerated" && o.renderer != "software")
                return error = "--renderer takes accelerated or software, got \"" + o.renderer + "\"", false;
        } else if (a == "--scene-file") {
            if (!value(v)) return false;
            if (v.find('=') == std::string::npos || v.front() == '=') return error = "--scene-file takes NAME=PATH", false;
            o.sceneFiles.push_back(v);
        } else if (a == "--seed") {
            unsigned long n;
            if (!value(v)) return false;
            if (!ParseUnsigned(v, n) || n > 0xffffffffUL) return error = "--seed takes a whole number, got \"" + v + "\"", false;
            o.seed = static_cast<uint32_t>(n);
        } else if (a == "--screen") {
            if (!value(v)) return false;
            size_t x = v.find('x');
            unsigned long w, h;
            if (x == std::string::npos || !ParseUnsigned(v.substr(0, x), w) || !ParseUnsigned(v.substr(x + 1), h) ||
                w == 0 || h == 0 || w > 16384 || h > 16384)
                return error = "--screen takes WIDTHxHEIGHT in pixels, got \"" + v + "\"", false;
            o.screenWidth = static_cast<int>(w);
            o.screenHeight = static_cast<int>(h);
            o.screenGiven = true;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            try {
                size_t used;
                o.seconds = std::stof(v, &used);
                if (used != v.size() || o.seconds < 0) throw 0;
            } catch (...) {
                return error = "--seconds takes a number of seconds, got \"" + v + "\"", false;
            }
        } else {
            error = "unknown option \"" + a + "\"";
            return false;
        }
    }
    return true;
}
