#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/PrefText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Camera.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RectTransform.h"
#include "platform/render/TextLabel.h"
#include "platform/scene_io/SceneDump.h"

namespace {
constexpr int kFramesPerSecond = 60;

int ParseInt(const std::string& s, const std::string& what) {
    size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(s, &used);
    } catch (...) {
        used = 0;
    }
    if (used != s.size() || s.empty()) throw std::invalid_argument(what + " must be a whole number, got \"" + s + "\"");
    return v;
}

float ParseFloat(const std::string& s, const std::string& what) {
    size_t used = 0;
    float v = 0;
    try {
        v = std::stof(s, &used);
    } catch (...) {
        used = 0;
    }
    if (used != s.size() || s.empty()) throw std::invalid_argument(what + " must be a number, got \"" + s + "\"");
    return v;
}

int SecondsToFrames(float seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }
}  // namespace

std::vector<std::string> SplitScriptLine(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) throw std::invalid_argument("a quoted text has no closing \"");
            word = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
        }
        words.push_back(word);
    }
    return words;
}

int ScriptRunner::Run(std::istream& script, const std::string& scriptName) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            Execute(SplitScriptLine(line));
        } catch (const Failure& f) {
            std::cerr << scriptName << ":" << number << ": " << f.message << "\n    " << line.substr(first) << "\n";
            return 1;
        } catch (const std::invalid_argument& e) {
            std::cerr << scriptName << ":" << number << ": " << e.what() << "\n    " << line.substr(first) << "\n";
            return 1;
        }
    }
    return 0;
}

bool ScriptRunner::Frames(int count) {
    for (int i = 0; i < count; ++i)
        if (!host_.RunFrame(tracker_)) return false;
    return true;
}

void ScriptRunner::FramesOrFail(int count) {
    if (!Frames(count)) Fail("the window was closed");
}

void ScriptRunner::Fail(const std::string& message) { throw Failure{message}; }

void ScriptRunner::Execute(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    auto need = [&](size_t min, size_t max, const char* usage) {
        if (w.size() < min + 1 || w.size() > max + 1) throw std::invalid_argument(std::string("usage: ") + usage);
    };
    if (cmd == "mouse" || cmd == "touch") {
        need(0, 0, "mouse | touch");
        if (held_) PointerUp();
        touch_ = cmd == "touch";
    } else if (cmd == "press") {
        need(1, 1, "press TARGET");
        PointerDown(ScreenOf(w[1]));
        FramesOrFail(1);
    } else if (cmd == "move") {
        need(1, 2, "move TARGET [FRAMES]");
        if (!held_) Fail("move needs the pointer held: press first");
        Vector2 from = pointer_, to = ScreenOf(w[1]);
        int frames = w.size() > 2 ? ParseInt(w[2], "FRAMES") : 6;
        if (frames < 1) throw std::invalid_argument("FRAMES must be at least 1");
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / frames;
            PointerMoveTo(from + (to - from) * t);
            FramesOrFail(1);
        }
    } else if (cmd == "release") {
        need(0, 0, "release");
        PointerUp();
        FramesOrFail(1);
    } else if (cmd == "tap") {
        need(1, 1, "tap TARGET");
        PointerDown(ScreenOf(w[1]));
        FramesOrFail(1);
        PointerUp();
        FramesOrFail(1);
    } else if (cmd == "drag") {
        need(2, 2, "drag TARGET TARGET");
        Vector2 from = ScreenOf(w[1]), to = ScreenOf(w[2]);
        PointerDown(from);
        FramesOrFail(1);
        for (int i = 1; i <= 6; ++i) {
            PointerMoveTo(from + (to - from) * (static_cast<float>(i) / 6));
            FramesOrFail(1);
        }
        PointerUp();
        FramesOrFail(1);
    } else if (cmd == "click") {
        need(1, 1, "click NAME");
        GameObject* o = GameObject::Find(w[1]);
        if (!o) Fail("no active object named \"" + w[1] + "\"");
        auto* rect = o->GetComponent<RectTransform>();
        if (!rect) Fail("\"" + w[1] + "\" is not a UI element (it has no RectTransform)");
        Rect r = rect->ScreenRect();
        PointerDown({r.x + r.width / 2, r.y + r.height / 2});
        FramesOrFail(1);
        PointerUp();
        FramesOrFail(1);
    } else if (cmd == "frames") {
        need(1, 1, "frames N");
        FramesOrFail(ParseInt(w[1], "N"));
    } else if (cmd == "wait") {
        need(1, 1, "wait SECONDS");
        FramesOrFail(SecondsToFrames(ParseFloat(w[1], "SECONDS")));
    } else if (cmd == "wait-log") {
        need(1, 2, "wait-log \"TEXT\" [SECONDS]");
        WaitLog(w[1], w.size() > 2 ? ParseFloat(w[2], "SECONDS") : 30.0f);
    } else if (cmd == "expect-log" || cmd == "expect-no-log") {
        need(1, 1, "expect-log \"TEXT\"");
        bool seen = Log::Contains(w[1]);
        if (cmd == "expect-log" && !seen) Fail("expected a log line containing \"" + w[1] + "\"");
        if (cmd == "expect-no-log" && seen) Fail("expected no log line containing \"" + w[1] + "\"");
    } else if (cmd == "expect-active" || cmd == "expect-inactive") {
        need(1, 1, "expect-active NAME");
        ExpectActive(w[1], cmd == "expect-active");
    } else if (cmd == "expect-text") {
        need(2, 2, "expect-text NAME \"TEXT\"");
        ExpectText(w[1], w[2]);
    } else if (cmd == "expect-pref") {
        need(2, 2, "expect-pref KEY VALUE");
        ExpectPref(w[1], w[2]);
    } else if (cmd == "set-pref") {
        need(3, 3, "set-pref KEY TYPE VALUE");
        std::string error;
        if (!WritePrefText(w[1], w[2], w[3], error)) throw std::invalid_argument(error);
    } else if (cmd == "dump-scene") {
        need(1, 1, "dump-scene PATH");
        std::ofstream out(w[1]);
        out << DumpSceneJson();
        if (!out) Fail("could not write " + w[1]);
    } else if (cmd == "screenshot") {
        need(1, 1, "screenshot PATH");
        std::string error;
        if (!host_.Screenshot(w[1], error)) Fail(error);
    } else {
        throw std::invalid_argument("unknown command \"" + cmd + "\"");
    }
}

Vector2 ScriptRunner::ScreenOf(const std::string& target) {
    Vector3 world;
    if (target.rfind("@", 0) == 0) {
        size_t comma = target.find(',');
        if (comma == std::string::npos) throw std::invalid_argument("a position target is written @X,Y");
        world = {ParseFloat(target.substr(1, comma - 1), "X"), ParseFloat(target.substr(comma + 1), "Y"), 0};
    } else if (target.rfind("tag:", 0) == 0) {
        std::string tag = target.substr(4);
        int index = 0;
        size_t hash = tag.find('#');
        if (hash != std::string::npos) {
            index = ParseInt(tag.substr(hash + 1), "the tag index");
            tag = tag.substr(0, hash);
        }
        std::vector<GameObject*> found = GameObject::FindGameObjectsWithTag(tag);
        if (index < 0 || static_cast<size_t>(index) >= found.size())
            Fail("no active object tagged \"" + tag + "\" at index " + std::to_string(index) + " (" +
                 std::to_string(found.size()) + " found)");
        world = found[static_cast<size_t>(index)]->transform().position();
    } else {
        GameObject* o = GameObject::Find(target);
        if (!o) Fail("no active object named \"" + target + "\"");
        world = o->transform().position();
    }
    Camera* cam = Camera::main();
    if (!cam) Fail("the scene has no camera to aim the pointer with");
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

void ScriptRunner::PointerDown(Vector2 at) {
    if (held_) PointerUp();
    pointer_ = at;
    held_ = true;
    if (touch_) tracker_.TouchDown(kFinger, at);
    else tracker_.MouseDown(at);
}

void ScriptRunner::PointerMoveTo(Vector2 at) {
    pointer_ = at;
    if (touch_) tracker_.TouchMove(kFinger, at);
    else tracker_.MouseMove(at);
}

void ScriptRunner::PointerUp() {
    held_ = false;
    if (touch_) tracker_.TouchUp(kFinger, pointer_);
    else tracker_.MouseUp(pointer_);
}

void ScriptRunner::WaitLog(const std::string& text, float seconds) {
    int limit = SecondsToFrames(seconds);
    for (int frame = 0;; ++frame) {
        // logMark_ counts lines written; the log keeps only the last of them.
        const auto& lines = Log::Lines();
        const size_t written = Log::Written(), first = written - lines.size();
        for (size_t n = std::max(logMark_, first); n < written; ++n) {
            if (lines[n - first].find(text) != std::string::npos) {
                logMark_ = n + 1;
                return;
            }
        }
        if (frame >= limit) break;
        FramesOrFail(1);
    }
    std::ostringstream msg;
    msg << "no log line containing \"" << text << "\" within " << seconds << " s";
    Fail(msg.str());
}

void ScriptRunner::ExpectActive(const std::string& name, bool active) {
    GameObject* found = nullptr;
    for (GameObject* o : World::Current().AllObjects())
        if (o->name() == name && !o->IsDestroyed()) {
            found = o;
            if (o->activeInHierarchy()) break;
        }
    if (!found) Fail("no object named \"" + name + "\"");
    if (found->activeInHierarchy() != active)
        Fail("\"" + name + "\" is " + (found->activeInHierarchy() ? "active" : "inactive"));
}

void ScriptRunner::ExpectText(const std::string& name, const std::string& text) {
    GameObject* o = GameObject::Find(name);
    if (!o) Fail("no active object named \"" + name + "\"");
    auto* label = o->GetComponent<TextLabel>();
    if (!label) Fail("\"" + name + "\" has no text label");
    if (label->text != text) Fail("\"" + name + "\" shows \"" + label->text + "\", expected \"" + text + "\"");
}

void ScriptRunner::ExpectPref(const std::string& key, const std::string& value) {
    std::string shown;
    if (!PrefMatches(key, value, shown)) Fail("preference \"" + key + "\" reads " + shown + ", expected " + value);
}
