/*
 * Plays an automation script: Run reads a line, SplitScriptLine cuts it into words, and Execute
 * finds the first word in the Commands table and calls its handler. Handlers that let time pass
 * run frames through pointer_ or Frames, and FramesRan ends the script when a frame could not run.
 * A step that does not hold throws Failure, a badly written one throws std::invalid_argument, and
 * Run turns both into a message with the script's name and line. The pointer, the second finger
 * and the place reached in the log carry over from one line to the next.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/BackKey.h"
#include "app/FocusPause.h"
#include "app/GameStateDump.h"
#include "app/Options.h"
#include "app/PointerLine.h"
#include "app/PrefText.h"
#include "app/Recorder.h"
#include "platform/core/FileRead.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/OutputFile.h"
#include "platform/core/World.h"
#include "platform/render/RectTransform.h"
#include "platform/render/TextLabel.h"
#include "platform/scene_io/SceneDump.h"

namespace {
// kLongestRunFrames in Options.h is worked out with the same 60, so the two have to change
// together.
constexpr int kFramesPerSecond = 60;
constexpr int kMoveFrames = 6;         // a move or a drag without a frame count
constexpr float kWaitLogSeconds = 30;  // a wait-log without a time limit

// What counts as blank between words, and on a line that holds no command.
constexpr const char* kBlanks = " \t\n\v\f\r";

// strchr also finds the zero that ends kBlanks, so without the second test a zero byte in a script
// would split words.
bool IsBlank(char c) { return std::strchr(kBlanks, c) != nullptr && c != '\0'; }

// `what` names the argument in the message. The exception needs no place in the script, since Run
// adds it.
int WholeNumber(const std::string& text, const std::string& what) {
    std::optional<int> n = ParseInt(text);
    if (!n) throw std::invalid_argument(what + " must be a whole number, got \"" + text + "\"");
    return *n;
}

float Number(const std::string& text, const std::string& what) {
    std::optional<float> n = ParseFloat(text);
    if (!n) throw std::invalid_argument(what + " must be a number, got \"" + text + "\"");
    return *n;
}

// Rounds to the nearest frame: 0.5 seconds are 30 frames, 0.01 seconds are 1, and 0.005 seconds
// are none.
int SecondsToFrames(float seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

// Time asked of the runner is finite, not negative and below a day of game
// time, so a typo never turns into a run that does nothing or never ends.
float Duration(const std::string& text, const std::string& what) {
    const float seconds = Number(text, what);
    // The upper bound also keeps the frame count of SecondsToFrames within an int, at 5184000 or
    // less.
    if (seconds < 0 || seconds >= kLongestRunSeconds)
        throw std::invalid_argument(what + " must be from 0 to below " + std::to_string(kLongestRunSeconds) +
                                    " (a day of game time), got \"" + text + "\"");
    return seconds;
}

// Zero is allowed, so "frames 0" runs nothing and passes. A caller that needs at least one frame,
// as Move does, checks for that itself.
int FrameCount(const std::string& text, const std::string& what) {
    const int frames = WholeNumber(text, what);
    if (frames < 0 || frames >= kLongestRunFrames)
        throw std::invalid_argument(what + " must be from 0 to below " + std::to_string(kLongestRunFrames) +
                                    " frames (a day of game time), got \"" + text + "\"");
    return frames;
}

// How reading one line of a script went.
enum class LineRead { Line, End, TooLong };

// Like getline, but gives up past `limit` bytes, so a file without line
// breaks (a device, a binary) is refused instead of read into memory whole.
LineRead ReadLine(std::istream& in, std::string& line, size_t limit, size_t& consumed) {
    line.clear();
    // Reads from the buffer directly, so the end shows as the eof value returned by sbumpc and not
    // in the stream's state flags.
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const int c = buffer->sbumpc();
        // A last line without a line break still counts as a line; the call after it finds nothing
        // and reports the end.
        if (c == std::char_traits<char>::eof()) return line.empty() ? LineRead::End : LineRead::Line;
        // Counts line breaks too and is never reset here, so across calls it is the size of the
        // script so far.
        ++consumed;
        if (c == '\n') return LineRead::Line;
        // Tested after the line break, so a line of exactly `limit` bytes passes. With a limit of
        // 4, "abcd" is a line and "abcde" is given up at the e, with the rest left unread.
        if (line.size() >= limit) return LineRead::TooLong;
        line += static_cast<char>(c);
    }
}

std::string Arguments(size_t count) { return std::to_string(count) + (count == 1 ? " argument" : " arguments"); }

// "no arguments", "1 argument", "1 or 2 arguments".
std::string ArgumentRange(size_t min, size_t max) {
    if (max == 0) return "no arguments";
    if (min == max) return Arguments(min);
    // From 1 to 3 this reads "1 to 3 arguments"; "or" is used when the two numbers are neighbours.
    return std::to_string(min) + (max == min + 1 ? " or " : " to ") + Arguments(max);
}
}  // namespace

// A quote opens a quoted text only at the start of a word, and there is no escape for a quote
// inside one. So a"b c" gives the two words a"b and c", while "" gives one empty word. ScriptWord
// in the recorder writes words by these same rules.
std::vector<std::string> SplitScriptLine(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) throw std::invalid_argument("a quoted text has no closing \"");
            word = line.substr(i + 1, end - i - 1);
            // Goes on right behind the closing quote, so a word may follow it without a blank
            // between.
            i = end + 1;
        } else {
            while (i < line.size() && !IsBlank(line[i])) word += line[i++];
        }
        words.push_back(word);
    }
    return words;
}

// Each row holds a name, the fewest and most arguments, the usage text and the handler. Execute
// checks the counts before the call, so a handler may read its required words without a test and
// has to look at the size only for optional ones.
const std::vector<ScriptRunner::Command>& ScriptRunner::Commands() {
    static const std::vector<Command> commands = {
        {"mouse", 0, 0, "mouse", &ScriptRunner::UseMouse},
        {"touch", 0, 0, "touch", &ScriptRunner::UseTouch},
        {"press", 1, 1, "press TARGET", &ScriptRunner::Press},
        {"move", 1, 2, "move TARGET [FRAMES]", &ScriptRunner::Move},
        {"release", 0, 0, "release", &ScriptRunner::Release},
        {"tap", 1, 1, "tap TARGET", &ScriptRunner::Tap},
        {"drag", 2, 2, "drag TARGET TARGET", &ScriptRunner::Drag},
        {"click", 1, 1, "click NAME", &ScriptRunner::Click},
        {"second-touch", 1, 1, "second-touch TARGET", &ScriptRunner::SecondTouch},
        {"second-release", 0, 0, "second-release", &ScriptRunner::SecondRelease},
        {"pointer", 3, 3, "pointer X Y down|press|up|tap", &ScriptRunner::Pointer},
        {"back", 0, 0, "back", &ScriptRunner::Back},
        {"focus-lost", 0, 0, "focus-lost", &ScriptRunner::FocusLost},
        {"frames", 1, 1, "frames N", &ScriptRunner::AdvanceFrames},
        {"wait", 1, 1, "wait SECONDS", &ScriptRunner::Wait},
        {"wait-log", 1, 2, "wait-log \"TEXT\" [SECONDS]", &ScriptRunner::WaitLog},
        {"expect-log", 1, 1, "expect-log \"TEXT\"", &ScriptRunner::ExpectLog},
        {"expect-no-log", 1, 1, "expect-no-log \"TEXT\"", &ScriptRunner::ExpectNoLog},
        {"expect-active", 1, 1, "expect-active NAME", &ScriptRunner::ExpectActive},
        {"expect-inactive", 1, 1, "expect-inactive NAME", &ScriptRunner::ExpectInactive},
        {"expect-text", 2, 2, "expect-text NAME \"TEXT\"", &ScriptRunner::ExpectText},
        {"expect-pref", 2, 2, "expect-pref KEY VALUE", &ScriptRunner::ExpectPref},
        {"set-pref", 3, 3, "set-pref KEY TYPE VALUE", &ScriptRunner::SetPref},
        {"expect-count", 2, 2, "expect-count TARGET N", &ScriptRunner::ExpectCount},
        {"echo", 1, 1, "echo \"TEXT\"", &ScriptRunner::Echo},
        {"dump-scene", 1, 1, "dump-scene PATH", &ScriptRunner::DumpScene},
        {"screenshot", 1, 1, "screenshot PATH", &ScriptRunner::Screenshot},
    };
    return commands;
}

std::string ScriptRunner::CommandUsages(const std::string& indent) {
    std::string out;
    for (const Command& c : Commands()) out += indent + c.usage + "\n";
    return out;
}

// Returns 0 at the end of the script, 1 when a step failed, and kUnreadableScript when the input
// does not look like a script or is too large. A `byteLimit` of 0 means no limit on the size.
int ScriptRunner::Run(std::istream& script, const std::string& scriptName, size_t byteLimit) {
    std::string line;
    int number = 0;
    size_t consumed = 0;
    for (;;) {
        const LineRead read = ReadLine(script, line, kLongestScriptLine, consumed);
        if (read == LineRead::End) return 0;
        ++number;
        const std::string where = scriptName + ":" + std::to_string(number) + ": ";
        if (read == LineRead::TooLong) {
            std::cerr << where << "the line is longer than " << kLongestScriptLine << " bytes; is this a script?\n";
            return kUnreadableScript;
        }
        // The count is taken while reading, so the steps of earlier lines have already run when
        // this refuses the script.
        if (byteLimit != 0 && consumed > byteLimit) {
            std::cerr << scriptName << ": the script is larger than " << (byteLimit >> 20) << " MB\n";
            return kUnreadableScript;
        }
        size_t first = line.find_first_not_of(kBlanks);
        // The "#!" first line is passed over here as a comment. Its options have to be applied
        // before the run, which ParseOptionsWithScript does.
        if (first == std::string::npos || line[first] == '#') continue;
        // Keeps the carriage return of a Windows line ending out of the messages below. The line
        // holds a character that is not blank, so it cannot become empty.
        if (line.back() == '\r') line.pop_back();
        try {
            Execute(SplitScriptLine(line));
        } catch (const Failure& f) {
            // `details` is the longer text that follows the quoted line, such as the list of
            // commands after an unknown one.
            std::cerr << where << f.message << "\n    " << line.substr(first) << "\n" << f.details;
            return 1;
        } catch (const std::invalid_argument& e) {
            std::cerr << where << e.what() << "\n    " << line.substr(first) << "\n";
            return 1;
        }
    }
}

int ScriptRunner::RunFile(const std::string& path) {
    if (path == "-") return Run(std::cin, "<stdin>");
    FileRead file = ReadRegularFile(path, kLargestScript);
    switch (file.problem) {
        case FileRead::Problem::None: break;
        case FileRead::Problem::Folder:
            std::cerr << "Cannot read the script " << path << ": it is a folder\n";
            return kUnreadableScript;
        case FileRead::Problem::NotAFile:
            std::cerr << "Cannot read the script " << path
                      << ": it is a pipe, a device or a socket, not a file (--script - reads standard input)\n";
            return kUnreadableScript;
        case FileRead::Problem::CannotOpen:
        case FileRead::Problem::CannotRead:
            std::cerr << "Cannot read the script " << path << " (" << file.reason << ")\n";
            return kUnreadableScript;
    }
    // Refuses a file that is too large before its first step runs, where the count in Run would
    // stop it halfway.
    if (file.text.size() > kLargestScript) {
        std::cerr << path << ": the script is larger than " << (kLargestScript >> 20) << " MB\n";
        return kUnreadableScript;
    }
    std::istringstream script(std::move(file.text));
    return Run(script, path, kLargestScript);
}

// Stops at the first frame that could not run. A count of 0 gives true.
bool ScriptRunner::Frames(int count) {
    for (int i = 0; i < count; ++i)
        if (!host_.RunFrame(tracker_)) return false;
    return true;
}

// Turns a false from the pointer or from Frames into a failed step, so that the script does not go
// on without frames.
void ScriptRunner::FramesRan(bool ran) {
    if (!ran) Fail("the window was closed");
}

// Must never return: callers use a pointer right after the null check that calls this.
void ScriptRunner::Fail(const std::string& message) { throw Failure{message, ""}; }

void ScriptRunner::Execute(const Words& w) {
    if (w.empty()) return;
    for (const Command& c : Commands()) {
        if (w[0] != c.name) continue;
        // The command's own name is not counted.
        const size_t given = w.size() - 1;
        if (given < c.minArguments || given > c.maxArguments)
            throw std::invalid_argument(std::string("usage: ") + c.usage + " (" + c.name + " takes " +
                                        ArgumentRange(c.minArguments, c.maxArguments) + ", got " +
                                        std::to_string(given) + ")");
        (this->*c.run)(w);
        return;
    }
    throw Failure{"unknown command \"" + w[0] + "\"", "the commands are:\n" + CommandUsages("    ")};
}

// --- The pointer ---

void ScriptRunner::UseMouse(const Words&) { pointer_.UseTouch(false); }

void ScriptRunner::UseTouch(const Words&) { pointer_.UseTouch(true); }

// The target is worked out once, before the frame runs.
void ScriptRunner::Press(const Words& w) { FramesRan(pointer_.Press(ScreenOf(w[1]))); }

void ScriptRunner::Move(const Words& w) {
    if (!pointer_.held()) Fail("move needs the pointer held: press first");
    // Found once, before the move begins, so an object that moves meanwhile is not followed.
    Vector2 to = ScreenOf(w[1]);
    int frames = w.size() > 2 ? FrameCount(w[2], "FRAMES") : kMoveFrames;
    if (frames < 1) throw std::invalid_argument("FRAMES must be at least 1");
    FramesRan(pointer_.MoveTo(to, frames));
}

void ScriptRunner::Release(const Words&) { FramesRan(pointer_.Release()); }

void ScriptRunner::Tap(const Words& w) { FramesRan(pointer_.Tap(ScreenOf(w[1]))); }

void ScriptRunner::Drag(const Words& w) {
    // Both ends are found before the press, so whatever the press sets moving does not shift the
    // end of the drag.
    Vector2 from = ScreenOf(w[1]), to = ScreenOf(w[2]);
    FramesRan(pointer_.Drag(from, to, kMoveFrames));
}

// A second finger goes down (or moves, when it is down) at the target in the
// frame that comes next; the first pointer carries on as it was.
void ScriptRunner::SecondTouch(const Words& w) {
    // Kept because lifting the finger later needs a position as well, and second-release is given
    // none.
    secondAt_ = ScreenOf(w[1]);
    if (secondDown_) tracker_.TouchMove(kSecondFinger, secondAt_);
    else tracker_.TouchDown(kSecondFinger, secondAt_);
    secondDown_ = true;
}

void ScriptRunner::SecondRelease(const Words&) {
    // Without this check a lift would be sent for a finger that never went down.
    if (!secondDown_) Fail("second-release needs a second finger down: second-touch first");
    tracker_.TouchUp(kSecondFinger, secondAt_);
    secondDown_ = false;
}

void ScriptRunner::Click(const Words& w) {
    GameObject* o = GameObject::Find(w[1]);
    if (!o) Fail("no active object named \"" + w[1] + "\"");
    auto* rect = o->GetComponent<RectTransform>();
    if (!rect) Fail("\"" + w[1] + "\" is not a UI element (it has no RectTransform)");
    // Taps the middle of the element's rectangle on the screen, without the camera that ScreenOf
    // needs for world positions. A left edge of 100 and a width of 40 give x = 120.
    Rect r = rect->ScreenRect();
    FramesRan(pointer_.Tap({r.x + r.width / 2, r.y + r.height / 2}));
}

// One frame of the pointer exactly as recorded: X and Y in screen pixels.
void ScriptRunner::Pointer(const Words& w) {
    std::optional<PointerState> state = PointerStateNamed(w[3]);
    if (!state) throw std::invalid_argument("the pointer's state is down, press, up or tap, got \"" + w[3] + "\"");
    // The state and both numbers are read before the pointer is touched, so a bad word leaves it
    // as it was. X and Y are used as they stand, not turned from world to screen as the targets of
    // press and tap are.
    ApplyPointerLine(pointer_, {{Number(w[1], "X"), Number(w[2], "Y")}, *state});
    // The line only sets the pointer, and this is the frame that reads it.
    FramesRan(Frames(1));
}

// --- Keys from outside the pointer; each takes effect before the next frame ---

void ScriptRunner::Back(const Words&) { GoBackOneStep(); }

void ScriptRunner::FocusLost(const Words&) { PauseOnFocusLoss(); }

// --- Time ---

void ScriptRunner::AdvanceFrames(const Words& w) { FramesRan(Frames(FrameCount(w[1], "N"))); }

// "wait 0.5" runs 30 frames.
void ScriptRunner::Wait(const Words& w) { FramesRan(Frames(SecondsToFrames(Duration(w[1], "SECONDS")))); }

// Also finds a line that appeared since the previous wait-log, so a line written
// while the script did something else is not missed.
void ScriptRunner::WaitLog(const Words& w) {
    const std::string& text = w[1];
    const float seconds = w.size() > 2 ? Duration(w[2], "SECONDS") : kWaitLogSeconds;
    const int limit = SecondsToFrames(seconds);
    // The log is searched before each frame and once more after the last. A limit of 0 therefore
    // looks once and runs no frame.
    for (int frame = 0;; ++frame) {
        // logMark_ counts lines written; the log keeps only the last of them.
        const auto& lines = Log::Lines();
        // `first` is the running number of the oldest line kept. With 500 lines written and 200
        // kept it is 300, so a mark of 250 starts the search at lines[0] and a mark of 450 at
        // lines[150].
        const size_t written = Log::Written(), first = written - lines.size();
        for (size_t n = std::max(logMark_, first); n < written; ++n) {
            if (lines[n - first].find(text) != std::string::npos) {
                // The mark moves just past the line found, so waiting for the same text again
                // needs a newer line. When the wait fails the mark stays where it was.
                logMark_ = n + 1;
                return;
            }
        }
        if (frame >= limit) break;
        FramesRan(Frames(1));
    }
    std::ostringstream msg;
    msg << "no log line containing \"" << text << "\" within " << seconds << " s";
    Fail(msg.str());
}

// --- Expectations ---

void ScriptRunner::ExpectLog(const Words& w) {
    // Leaves logMark_ alone, so a line seen here can still be found by a later wait-log.
    if (!Log::Contains(w[1])) Fail("expected a log line containing \"" + w[1] + "\"");
}

void ScriptRunner::ExpectNoLog(const Words& w) {
    if (Log::Contains(w[1])) Fail("expected no log line containing \"" + w[1] + "\"");
}

void ScriptRunner::ExpectActive(const Words& w) { ExpectActivity(w[1], true); }

void ScriptRunner::ExpectInactive(const Words& w) { ExpectActivity(w[1], false); }

// Of several objects with the name, an active one counts first.
void ScriptRunner::ExpectActivity(const std::string& name, bool active) {
    GameObject* found = nullptr;
    // Walks all objects because an inactive one has to be found too. An inactive match is
    // remembered while the search goes on, and an active one ends it, so expect-inactive holds
    // only when no object of that name is active.
    for (GameObject* o : World::Current().AllObjects())
        if (o->name() == name && !o->IsDestroyed()) {
            found = o;
            if (o->activeInHierarchy()) break;
        }
    // A missing object fails both commands: expect-inactive does not accept one that was
    // destroyed.
    if (!found) Fail("no object named \"" + name + "\"");
    if (found->activeInHierarchy() != active)
        Fail("\"" + name + "\" is " + (found->activeInHierarchy() ? "active" : "inactive"));
}

void ScriptRunner::ExpectText(const Words& w) {
    const std::string& name = w[1];
    const std::string& text = w[2];
    GameObject* o = GameObject::Find(name);
    if (!o) Fail("no active object named \"" + name + "\"");
    auto* label = o->GetComponent<TextLabel>();
    if (!label) Fail("\"" + name + "\" has no text label");
    // The whole text has to be equal; a part of it is not enough, unlike in the log commands.
    if (label->text != text) Fail("\"" + name + "\" shows \"" + label->text + "\", expected \"" + text + "\"");
}

void ScriptRunner::ExpectPref(const Words& w) {
    std::string shown;
    // `shown` is filled by PrefMatches and tells in the message what the store holds instead.
    if (!PrefMatches(w[1], w[2], shown)) Fail("preference \"" + w[1] + "\" reads " + shown + ", expected " + w[2]);
}

// NAME counts the active objects with the name, tag:TAG the active objects
// with the tag.
void ScriptRunner::ExpectCount(const Words& w) {
    const std::string& target = w[1];
    // Borrowed for its range check, which refuses a negative count; 0 is allowed and asks that
    // there be none.
    const int expected = FrameCount(w[2], "N");
    int found = 0;
    std::string what;
    if (target.rfind("tag:", 0) == 0) {
        found = static_cast<int>(GameObject::FindGameObjectsWithTag(target.substr(4)).size());
        what = "tagged \"" + target.substr(4) + "\"";
    } else {
        // GameObject::Find gives a single object, so counting by name goes through the whole world
        // and leaves out destroyed and inactive ones.
        for (GameObject* o : World::Current().AllObjects())
            if (o->name() == target && !o->IsDestroyed() && o->activeInHierarchy()) ++found;
        what = "named \"" + target + "\"";
    }
    if (found != expected)
        Fail("expected " + std::to_string(expected) + " active objects " + what + ", found " + std::to_string(found));
}

// --- Writing things out ---

// A line on standard output once every step before it has run, for a program
// that feeds the runner a line at a time and waits for it.
void ScriptRunner::Echo(const Words& w) { std::cout << w[1] << std::endl; }

void ScriptRunner::SetPref(const Words& w) {
    std::string error;
    // Written before it is recorded, so a value that was refused never reaches the recording.
    if (!WritePrefText(w[1], w[2], w[3], error)) throw std::invalid_argument(error);
    if (!recorder_) return;
    const std::string key = ScriptWord(w[1]), value = ScriptWord(w[3]);
    // ScriptWord gives an empty text only for what a script line cannot hold. An empty value comes
    // back as a pair of quotes, so it is recorded and not left out.
    if (key.empty() || value.empty()) recorder_->Command("# a set-pref with a quote or a line break was left out");
    else recorder_->Command("set-pref " + key + " " + w[2] + " " + value);
}

void ScriptRunner::DumpScene(const Words& w) {
    std::string error;
    if (!WriteOutputFile(w[1], DumpSceneJson(&GameStateDump::Of), error)) Fail("could not write " + error);
}

void ScriptRunner::Screenshot(const Words& w) {
    std::string error;
    // The host takes the picture, and its error text becomes the message of the failed step.
    if (!host_.Screenshot(w[1], error)) Fail(error);
}

// --- Targets ---

Vector2 ScriptRunner::ScreenOf(const std::string& target) {
    // A target is @X,Y in world units, tag:TAG with an optional index, or else the name of an
    // active object. The first two are tried first, so an object whose own name begins with "@" or
    // "tag:" cannot be aimed at by name.
    Vector3 world;
    if (target.rfind('@', 0) == 0) {
        size_t comma = target.find(',');
        if (comma == std::string::npos) throw std::invalid_argument("a position target is written @X,Y");
        // "@1.5,-2" has its comma at 4, which gives X = 1.5 from the three characters after the @
        // and Y = -2 from the rest; Z is 0.
        world = {Number(target.substr(1, comma - 1), "X"), Number(target.substr(comma + 1), "Y"), 0};
    } else if (target.rfind("tag:", 0) == 0) {
        world = WorldOfTag(target.substr(4));
    } else {
        GameObject* o = GameObject::Find(target);
        if (!o) Fail("no active object named \"" + target + "\"");
        world = o->transform().position();
    }
    // Uses the camera as it stands now; later camera movement does not change the result.
    std::optional<Vector2> screen = PointerDriver::ScreenOf(world);
    if (!screen) Fail("the scene has no camera to aim the pointer with");
    return *screen;
}

// TAG or TAG#I: the I-th active object with the tag, in tag-search order.
Vector3 ScriptRunner::WorldOfTag(const std::string& target) {
    std::string tag = target;
    int index = 0;
    size_t hash = tag.find('#');
    if (hash != std::string::npos) {
        // "Plate#2" gives the index 2 and the tag "Plate", which is the third object found.
        // Without a '#' the first one is taken.
        index = WholeNumber(tag.substr(hash + 1), "the tag index");
        tag = tag.substr(0, hash);
    }
    std::vector<GameObject*> found = GameObject::FindGameObjectsWithTag(tag);
    // WholeNumber lets negative numbers through, so the lower end is tested before the cast to
    // size_t. With no object found, every index fails here, 0 included.
    if (index < 0 || static_cast<size_t>(index) >= found.size())
        Fail("no active object tagged \"" + tag + "\" at index " + std::to_string(index) + " (" +
             std::to_string(found.size()) + " found)");
    return found[static_cast<size_t>(index)]->transform().position();
}
