#include "app/Recorder.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <variant>

#include "app/PointerLine.h"
#include "app/ScriptRunner.h"

namespace {
// Nine digits give back exactly the same float.
std::string ExactText(float value) {
    std::ostringstream s;
    s.precision(9);
    s << value;
    return s.str();
}

std::string PrefType(const PrefValue& value) {
    if (std::holds_alternative<int>(value)) return "int";
    if (std::holds_alternative<float>(value)) return "float";
    return "string";
}

std::string PrefText(const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return ExactText(*f);
    return std::get<std::string>(value);
}

// A stored key as a comment line may name it: on one line, and not too long to read.
std::string KeyInNote(const std::string& key) {
    constexpr size_t kShown = 80;
    std::string shown = key.substr(0, kShown);
    for (char& c : shown)
        if (c == '\n' || c == '\r') c = ' ';
    return "\"" + shown + (key.size() > kShown ? "...\"" : "\"");
}

// Whether a stored key can be written as --set-pref at all: `word` is empty
// when it holds a quote or a line break, and --set-pref reads the key up to
// the first '='.
bool Writable(const std::string& key, const std::string& word) {
    return !word.empty() && !key.empty() && key.find('=') == std::string::npos;
}

using KeyWords = std::vector<std::pair<std::string, std::string>>;  // a key, its --set-pref word

// Which of `words` go on a line with `room` bytes left, each after `option`:
// as many as fit, the shortest first.
std::vector<bool> ShortestThatFit(const KeyWords& words, const std::string& option, size_t room) {
    std::vector<size_t> shortestFirst(words.size());
    for (size_t i = 0; i < words.size(); ++i) shortestFirst[i] = i;
    std::stable_sort(shortestFirst.begin(), shortestFirst.end(),
                     [&](size_t a, size_t b) { return words[a].second.size() < words[b].second.size(); });
    std::vector<bool> fits(words.size(), false);
    for (size_t i : shortestFirst) {
        const size_t cost = option.size() + words[i].second.size();
        if (!Writable(words[i].first, words[i].second) || cost > room) continue;
        fits[i] = true;
        room -= cost;
    }
    return fits;
}

// " --set-pref KEY=TYPE:VALUE" for the stored keys, in key order, within `room`
// bytes: the first line is a script line, which the runner reads only up to
// ScriptRunner::kLongestScriptLine bytes. What is left out is named, with
// why, in `notes`.
std::string SetPrefWords(const std::map<std::string, PrefValue>& prefs, size_t room, std::vector<std::string>& notes) {
    const std::string option = " --set-pref ";
    KeyWords words;
    for (const auto& [key, value] : prefs)
        words.emplace_back(key, ScriptWord(key + "=" + PrefType(value) + ":" + PrefText(value)));
    const std::vector<bool> fits = ShortestThatFit(words, option, room);
    std::string line;
    for (size_t i = 0; i < words.size(); ++i) {
        const auto& [key, word] = words[i];
        if (fits[i]) line += option + word;
        else if (!Writable(key, word))
            notes.push_back(KeyInNote(key) + " cannot be written as --set-pref (a quote, a line break or '=')");
        else
            notes.push_back(KeyInNote(key) + " does not fit on the first line as --set-pref (" +
                            std::to_string(word.size()) + " bytes; a script line holds at most " +
                            std::to_string(ScriptRunner::kLongestScriptLine) + ")");
    }
    return line;
}
}  // namespace

std::string ScriptWord(const std::string& text) {
    // An empty result means "cannot be written"; an empty text comes back as two quotes, so the
    // two differ.
    if (text.find_first_of("\"\n\r") != std::string::npos) return "";
    if (!text.empty() && text.find_first_of(" \t\v\f") == std::string::npos) return text;
    return "\"" + text + "\"";
}

void Recorder::Start(const RecordStart& s) {
    std::string line = "#! --scene " + ScriptWord(s.scene) + " --seed " + std::to_string(s.seed) + " --screen " +
                       std::to_string(s.screenWidth) + "x" + std::to_string(s.screenHeight);
    if (s.shuffleTicks) line += " --shuffle-ticks";
    for (const std::string& file : s.sceneFiles) line += " --scene-file " + ScriptWord(file);
    std::vector<std::string> notes;
    const size_t room = ScriptRunner::kLongestScriptLine - std::min(line.size(), ScriptRunner::kLongestScriptLine);
    line += SetPrefWords(s.prefs, room, notes);
    WriteLine(line);
    for (const std::string& note : notes) {
        std::cerr << "bistro: the stored key " << note << ": the recording leaves it out\n";
        WriteLine("# the stored key " + note + ": left out");
    }
}

void Recorder::Frame(const PointerFrame& reading) {
    const PointerLine line = PointerLineFor(reading);
    // A frame in which nothing happened to the pointer reads the same as the
    // one before it, with no press or release: it needs no line of its own.
    const bool moved = !(reading.pointerPosition == lastReading_.pointerPosition);
    const bool quiet = !reading.primaryWentDown && !reading.primaryWentUp && !moved &&
                       reading.firstTouchPhase == TouchPhase::Stationary &&
                       reading.primaryHeld == replayDriver_.held();
    lastReading_ = reading;
    if (quiet) {
        // NextFrame runs here for quiet frames and in Replayed for the others, once per frame
        // either way.
        const bool exact = SameReading(replayTracker_.NextFrame(), reading);
        if (exact) return CountQuietFrame();
        // An inexact frame gets its own line, so that the note below it speaks of that frame
        // alone.
        WriteLine("frames 1");
        return WriteInexactNote();
    }
    // Without a finger, a pointer that is held, pressed or moved is the mouse.
    const bool touch = IsTouchReading(reading);
    if (touch != replayDriver_.touch() && (touch || reading.primaryHeld || reading.primaryWentDown || moved)) {
        // Switching lifts a held replay pointer, as the written command will when the script is
        // played.
        replayDriver_.UseTouch(touch);
        WriteLine(touch ? "touch" : "mouse");
    }
    WriteLine("pointer " + ExactText(line.screen.x) + " " + ExactText(line.screen.y) + " " +
              PointerStateName(line.state));
    if (!SameReading(Replayed(reading), reading)) WriteInexactNote();
}

void Recorder::QuietFrames(int count) {
    const PointerFrame same = lastReading_;
    for (int i = 0; i < count; ++i) Frame(same);
}

void Recorder::WriteInexactNote() {
    WriteLine("# the frame above reads a little differently when played again (a second finger?)");
}

PointerFrame Recorder::Replayed(const PointerFrame& reading) {
    ApplyPointerLine(replayDriver_, PointerLineFor(reading));
    return replayTracker_.NextFrame();
}

void Recorder::Command(const std::string& line) { WriteLine(line); }

void Recorder::WriteLine(const std::string& line) {
    quietLine_ = kNoQuietLine;
    quietFrames_ = 0;
    if (!failed_) Check(out_.Write(line + "\n"));
}

// The count only grows, so the longer line always covers the shorter one.
void Recorder::CountQuietFrame() {
    if (quietLine_ == kNoQuietLine) quietLine_ = out_.size();
    ++quietFrames_;
    if (!failed_) Check(out_.ReplaceFrom(quietLine_, "frames " + std::to_string(quietFrames_) + "\n"));
}

void Recorder::Check(bool written) {
    if (written) return;
    failed_ = true;
    std::cerr << "bistro: could not write the recording " << out_.error() << "; it ends before this frame\n";
}

bool Recorder::Finish() {
    const bool closed = out_.Close();
    if (!closed && !failed_) std::cerr << "bistro: could not write the recording " << out_.error() << "\n";
    return closed && !failed_;
}
