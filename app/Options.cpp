/*
 * Turns the words of a command line into Options, and a word it cannot use into an error text for
 * the caller; nothing here prints. ParseWords walks the words from left to right and hands each
 * option to ReadFlag, or together with the word after it to ReadValue. When the command line names
 * a script file, ParseOptionsWithScript walks again: the options of the script's first line go
 * onto fresh defaults and the command line goes over them. Later words overwrite earlier ones,
 * except in the setPrefs and sceneFiles lists, which grow.
 */
#include "app/Options.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "app/ScriptRunner.h"

#include "platform/core/FileRead.h"
#include "platform/core/NumberText.h"

namespace {
// Also what makes the casts to int in ParseScreen lossless.
constexpr uint32_t kMaxScreenSide = 16384;

// WIDTHxHEIGHT, both sides from 1 to kMaxScreenSide pixels.
bool ParseScreen(const std::string& text, Options& o) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    std::optional<uint32_t> w = ParseUnsigned(std::string_view(text).substr(0, x));
    std::optional<uint32_t> h = ParseUnsigned(std::string_view(text).substr(x + 1));
    // Both sides are checked before either is stored, so a refused text leaves the size in `o` as
    // it was. "1080x0" fails here although both halves are numbers.
    if (!w || !h || *w == 0 || *h == 0 || *w > kMaxScreenSide || *h > kMaxScreenSide) return false;
    o.screenWidth = static_cast<int>(*w);
    o.screenHeight = static_cast<int>(*h);
    return true;
}
}  // namespace

// Kept by hand: a new option goes in here, in HelpText, and in either ReadFlag or both TakesValue
// and ReadValue. Nothing checks these against each other.
const char* UsageText() {
    return "usage: bistro [--headless] [--scene NAME] [--prefs PATH|:memory:] [--set-pref KEY=TYPE:VALUE]...\n"
           "              [--seed N] [--screen WxH] [--script PATH|-] [--seconds S] [--dump-prefs PATH]\n"
           "              [--shuffle-ticks] [--scene-file NAME=PATH]...\n"
           "              [--renderer accelerated|software] [--software-renderer]\n"
           "              [--check-invariants] [--record PATH]\n"
           "       bistro --list-scenes\n";
}

// The newline at the start leaves a blank line between this and UsageText, which already ends its
// own last line.
const char* HelpText() {
    return "\n"
           "Starts Bistro Rush in a window at the main menu. Options:\n"
           "  --headless              run without a window; the game's log goes to standard output\n"
           "  --scene NAME            open scene NAME first (one of --list-scenes) instead of Init\n"
           "  --prefs PATH|:memory:   keep settings and progress in PATH, or in memory only (nothing saved);\n"
           "                          headless runs use :memory: unless told otherwise\n"
           "  --set-pref KEY=TYPE:VALUE  store a setting before the first scene; TYPE is int, float or\n"
           "                          string (e.g. gameMode=string:CAREER); may be given more than once\n"
           "  --seed N                start the random numbers from N, so a run can be repeated\n"
           "  --screen WxH            screen size in pixels (the window's size in points); default: headless\n"
           "                          1080x1800, a window as large as the desktop fits\n"
           "  --script PATH|-         play the automation script in PATH (- reads standard input)\n"
           "  --seconds S             run S more seconds after the script ends (from the start without one)\n"
           "  --dump-prefs PATH       write every stored setting to PATH when the run ends\n"
           "  --shuffle-ticks         run the behaviours of each frame in a seeded shuffled order\n"
           "  --scene-file NAME=PATH  load scene NAME from the file PATH (for tests); may be repeated\n"
           "  --renderer accelerated|software  draw with the graphics card or on the processor;\n"
           "                          without it the faster of the two is picked\n"
           "  --software-renderer     the same as --renderer software\n"
           "  --check-invariants      check the game's rules after every frame; a broken one ends the run (status 3)\n"
           "  --record PATH           write what is played in the window to PATH as a script that replays it\n"
           "  --list-scenes           print the name of every scene of the game, one a line, and exit\n"
           "  -h, --help              show this help and exit\n"
           "Keys: Escape (a phone's Back key) pauses a game or resumes it, and goes back from a menu.\n";
}

namespace {
// The options without a value; false when `a` is not one of them.
bool ReadFlag(const std::string& a, Options& o) {
    // A flag can be turned on but not off again, so one set by the script's first line stays set
    // whatever the command line says. --software-renderer writes the same field as --renderer, and
    // the later of the two wins.
    if (a == "--headless") o.headless = true;
    else if (a == "--shuffle-ticks") o.shuffleTicks = true;
    else if (a == "--software-renderer") o.renderer = "software";
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--list-scenes") o.listScenes = true;
    else if (a == "--check-invariants") o.checkInvariants = true;
    else return false;
    return true;
}

// Has to name the same options as the branches of ReadValue. A name listed here without a branch
// there would be accepted together with its value and change nothing.
bool TakesValue(const std::string& a) {
    for (const char* name : {"--scene", "--prefs", "--script", "--dump-prefs", "--set-pref", "--renderer",
                             "--scene-file", "--seed", "--screen", "--seconds", "--record"})
        if (a == name) return true;
    return false;
}

// Option `a` (one that TakesValue) given `v`: "" when taken, else what is wrong.
std::string ReadValue(const std::string& a, const std::string& v, Options& o) {
    // An empty value is a slip (an unset shell variable), not a choice of the default.
    if (v.empty() && (a == "--prefs" || a == "--dump-prefs" || a == "--scene"))
        return a + " needs a value, got an empty one";
    if (a == "--scene") o.scene = v;
    else if (a == "--prefs") o.prefsPath = v;
    else if (a == "--script") {
        // An empty path has to be refused, because an empty `script` is how Options says that
        // there is no script.
        if (v.empty()) return "--script needs a path, or - for standard input";
        o.script = v;
    } else if (a == "--dump-prefs") o.dumpPrefs = v;
    else if (a == "--record") {
        // Refused for the same reason: RunOutputs::Open reads an empty `record` as no recording
        // asked for.
        if (v.empty()) return "--record needs the path of the script to write";
        o.record = v;
    }
    else if (a == "--set-pref") o.setPrefs.push_back(v);
    else if (a == "--renderer") {
        if (v != "accelerated" && v != "software") return "--renderer takes accelerated or software, got \"" + v + "\"";
        o.renderer = v;
    } else if (a == "--scene-file") {
        // front() is reached only when a '=' was found, so `v` is not empty there. "=a.json" is
        // refused for its missing name.
        if (v.find('=') == std::string::npos || v.front() == '=') return "--scene-file takes NAME=PATH";
        o.sceneFiles.push_back(v);
    } else if (a == "--seed") {
        std::optional<uint32_t> seed = ParseUnsigned(v);
        if (!seed) return "--seed takes a whole number, got \"" + v + "\"";
        o.seed = *seed;
    } else if (a == "--screen") {
        if (!ParseScreen(v, o)) return "--screen takes WIDTHxHEIGHT in pixels, got \"" + v + "\"";
        // Tells a size that was asked for from the default, even when the two are equal.
        o.screenGiven = true;
    } else if (a == "--seconds") {
        std::optional<float> seconds = ParseFloat(v);
        if (!seconds || *seconds < 0) return "--seconds takes a number of seconds, got \"" + v + "\"";
        // The limit itself is refused: 86399 passes, 86400 does not.
        if (*seconds >= kLongestRunSeconds)
            return "--seconds takes less than " + std::to_string(kLongestRunSeconds) +
                   " seconds (a day of game time), got \"" + v + "\"";
        o.seconds = *seconds;
    }
    return "";
}

// Stops at the first word it cannot use, and what the words before it set stays in `o`. Callers
// that must not show a half-filled result parse into a local Options.
bool ParseWords(const std::vector<std::string>& words, Options& o, std::string& error) {
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& a = words[i];
        if (ReadFlag(a, o)) continue;
        if (!TakesValue(a)) {
            error = "unknown option \"" + a + "\"";
            return false;
        }
        // The next word is taken as the value whatever it looks like, which is what lets "--script
        // -" through. It also means that "--scene --headless" asks for a scene named "--headless".
        if (i + 1 >= words.size()) {
            error = a + " needs a value";
            return false;
        }
        // The ++i here steps onto the value and the loop's own ++i steps past it. Each value that
        // is taken also sets `error` back to empty.
        error = ReadValue(a, words[++i], o);
        if (!error.empty()) return false;
    }
    return true;
}

// Has to match kScriptLineOptions, the list the error message shows. --shuffle-ticks stands apart
// because it takes no value, which the walk in ScriptLineWords depends on.
bool AllowedOnScriptLine(const std::string& word) {
    for (const char* name : {"--scene", "--seed", "--screen", "--set-pref", "--scene-file", "--seconds"})
        if (word == name) return true;
    return word == "--shuffle-ticks";
}

// The words of the script's "#!" first line; none when it has no such line or
// cannot be read (the runner says so when it opens it).
bool ScriptLineWords(const std::string& path, std::vector<std::string>& words, std::string& error) {
    // Read no further than the longest line the runner takes: it refuses a longer one.
    const FileRead file = ReadRegularFile(path, ScriptRunner::kLongestScriptLine);
    if (file.problem != FileRead::Problem::None || file.text.rfind("#!", 0) != 0) return true;
    // Without a line break find gives npos, and the minimum makes the whole text the first line.
    const size_t end = std::min(file.text.find('\n'), file.text.size());
    // The words stay empty for such a line; ScriptRunner::Run reports the same line as too long
    // when the script is played.
    if (end > ScriptRunner::kLongestScriptLine) return true;
    // "#! --seed 7" has its line break at 11, so this takes the 9 characters after the "#!". A
    // '\r' before the line break counts as a blank when the words are split.
    const std::string line = file.text.substr(2, end - 2);
    try {
        words = SplitScriptLine(line);
    } catch (const std::invalid_argument& e) {
        error = path + ":1: " + e.what();
        return false;
    }
    for (size_t i = 0; i < words.size(); ++i) {
        if (!AllowedOnScriptLine(words[i])) {
            error = path + ":1: the #! line may carry only " + kScriptLineOptions + ", got \"" + words[i] + "\"";
            return false;
        }
        // Steps over the value, so that it is not checked as an option name. When the value is
        // missing this runs past the end, the loop stops, and ParseWords reports it later.
        if (words[i] != "--shuffle-ticks") ++i;
    }
    return true;
}
}  // namespace

// Skips the program's name, so argc must be at least 1. It writes over what `o` already holds
// instead of resetting it, and the merge below needs that.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    return ParseWords(std::vector<std::string>(argv + 1, argv + argc), o, error);
}

// `error` must be empty on entry: a command line of flags alone never writes it, and the early
// return takes its result from it.
bool ParseOptionsWithScript(int argc, char** argv, Options& o, std::string& error) {
    Options given;
    if (!ParseOptions(argc, argv, given, error)) return false;
    std::vector<std::string> words;
    // Three cases end here with the command line's options alone: no script, a script on standard
    // input, which is left unread for the runner, and a first line that was refused, for which
    // `error` is set.
    if (given.script.empty() || given.script == "-" || !ScriptLineWords(given.script, words, error)) {
        o = given;
        return error.empty();
    }
    // With --seed 7 and --set-pref a=int:1 in the script and --seed 9 and --set-pref b=int:2 on
    // the command line, the seed ends as 9 and setPrefs holds a, then b. A script without a "#!"
    // line adds no words, so the result equals `given`.
    Options merged;
    if (!ParseWords(words, merged, error)) {
        // ParseWords does not know where its words came from, so the script's name and line are
        // put in front here.
        error = given.script + ":1: " + error;
        return false;
    }
    if (!ParseOptions(argc, argv, merged, error)) return false;
    o = merged;
    return true;
}
