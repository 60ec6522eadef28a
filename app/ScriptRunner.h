#pragma once
// Plays an automation script against the running game: pointer actions, waits and
// expectations, one command a line. A failed step ends the run with status 1 and
// a message naming the script line.
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/PointerTracker.h"

// How the runner advances the game by one frame: the headless loop or a window.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    // Runs one frame with the tracker's readings; false once the window was closed.
    virtual bool RunFrame(PointerTracker& tracker) = 0;
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
};

class ScriptRunner {
public:
    ScriptRunner(FrameHost& host, PointerTracker& tracker) : host_(host), tracker_(tracker) {}
    // 0 when the script ran to its end, 1 when a step failed (message on stderr).
    int Run(std::istream& script, const std::string& scriptName);
    // Advances whole frames; false if the window closed.
    bool Frames(int count);

private:
    struct Failure {
        std::string message;
    };
    void Execute(const std::vector<std::string>& words);
    Vector2 ScreenOf(const std::string& target);
    void PointerDown(Vector2 at);
    void PointerMoveTo(Vector2 at);
    void PointerUp();
    void FramesOrFail(int count);
    void WaitLog(const std::string& text, float seconds);
    void ExpectPref(const std::string& key, const std::string& value);
    void ExpectActive(const std::string& name, bool active);
    void ExpectText(const std::string& name, const std::string& text);
    [[noreturn]] void Fail(const std::string& message);

    FrameHost& host_;
    PointerTracker& tracker_;
    bool touch_ = false;
    bool held_ = false;
    Vector2 pointer_;
    size_t logMark_ = 0;
    static constexpr int64_t kFinger = 1;
};

// Splits a script line into words; double-quoted text is one word.
std::vector<std::string> SplitScriptLine(const std::string& line);
