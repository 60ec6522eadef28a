#include "app/Recorder.h"

#include <sstream>
#include <variant>

#include "app/PointerLine.h"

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
}  // namespace

std::string ScriptWord(const std::string& text) {
    if (text.find_first_of("\"\n\r") != std::string::npos) return "";
    if (!text.empty() && text.find_first_of(" \t\v\f") == std::string::npos) return text;
    return "\"" + text + "\"";
}

void Recorder::Start(const RecordStart& s) {
    std::string line = "#! --scene " + ScriptWord(s.scene) + " --seed " + std::to_string(s.seed) + " --screen " +
                       std::to_string(s.screenWidth) + "x" + std::to_string(s.screenHeight);
    if (s.shuffleTicks) line += " --shuffle-ticks";
    for (const std::string& file : s.sceneFiles) line += " --scene-file " + ScriptWord(file);
    std::vector<std::string> unwritable;
    for (const auto& [key, value] : s.prefs) {
        // --set-pref reads the key up to the first '='.
        const bool keyFits = !key.empty() && key.find('=') == std::string::npos;
        const std::string word = ScriptWord(key + "=" + PrefType(value) + ":" + PrefText(value));
        if (word.empty() || !keyFits) unwritable.push_back(key);
        else line += " --set-pref " + word;
    }
    WriteLine(line);
    for (const std::string& key : unwritable)
        WriteLine("# the stored key \"" + key +
                  "\" cannot be written as --set-pref (a quote, a line break or '='): left out");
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
        const bool exact = SameReading(replayTracker_.NextFrame(), reading);
        if (exact) return CountQuietFrame();
        WriteLine("frames 1");
        return WriteInexactNote();
    }
    // Without a finger, a pointer that is held, pressed or moved is the mouse.
    const bool touch = IsTouchReading(reading);
    if (touch != replayDriver_.touch() && (touch || reading.primaryHeld || reading.primaryWentDown || moved)) {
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
    quietLine_ = -1;
    quietFrames_ = 0;
    out_ << line << "\n";
    out_.flush();
}

// The count only grows, so the longer line always covers the shorter one.
void Recorder::CountQuietFrame() {
    if (quietLine_ == std::streampos(-1)) quietLine_ = out_.tellp();
    ++quietFrames_;
    out_.seekp(quietLine_);
    out_ << "frames " << quietFrames_ << "\n";
    out_.flush();
}
