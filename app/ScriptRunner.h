#pragma once
// Plays an automation script against the running game: pointer actions, waits and
// expectations, one command a line. A failed step ends the run with status 1 and
// a message naming the script line.
#include <istream>
#include <string>
#include <vector>

#include "app/PointerDriver.h"
#include "platform/core/Math.h"
#include "platform/input/PointerTracker.h"

class Recorder;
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
    // The longest script file read, and the longest line of any script.
    static constexpr size_t kLargestScript = size_t{4} << 20;
    static constexpr size_t kLongestScriptLine = size_t{64} << 10;
    // The status of a script that is no script: a folder, too big, not text.
    static constexpr int kUnreadableScript = 2;

    // 0 when the script ran to its end, 1 when a step failed, kUnreadableScript
    // when a line is over kLongestScriptLine or the script over `byteLimit`
    // bytes (0: no limit, as for a program talking on standard input). The
    // message goes to stderr.
    int Run(std::istream& script, const std::string& scriptName, size_t byteLimit = 0);
    // Runs the script file at `path`, or standard input for "-"; a folder, a
    // file that can't be opened or one over kLargestScript is kUnreadableScript.
    int RunFile(const std::string& path);
    // Advances whole frames; false if the window closed.
    bool Frames(int count);
    // The usage line of every script command, one a line, indented by `indent`.
    static std::string CommandUsages(const std::string& indent);
    // Commands that change the game apart from the pointer (set-pref) are
    // also written to the recording, so a recorded scripted run replays whole.
    void RecordTo(Recorder* recorder) { recorder_ = recorder; }

private:
    using Words = std::vector<std::string>;
    // A step that failed; `details` is printed after the script line.
    struct Failure {
        std::string message;
        std::string details;
    };
    // One script command: its name, how many words may follow it, the line that
    // shows how it is written, and what it does.
    struct Command {
        const char* name;
        size_t minArguments;
        size_t maxArguments;
        const char* usage;
        void (ScriptRunner::*run)(const Words& words);
    };
    static const std::vector<Command>& Commands();

    void Execute(const Words& words);

    void UseMouse(const Words& w);
    void UseTouch(const Words& w);
    void Press(const Words& w);
    void Move(const Words& w);
    void Release(const Words& w);
    void Tap(const Words& w);
    void Drag(const Words& w);
    void SecondTouch(const Words& w);
    void SecondRelease(const Words& w);
    void Click(const Words& w);
    void Pointer(const Words& w);
    void Back(const Words& w);
    void FocusLost(const Words& w);
    void AdvanceFrames(const Words& w);
    void Wait(const Words& w);
    void WaitLog(const Words& w);
    void ExpectLog(const Words& w);
    void ExpectNoLog(const Words& w);
    void ExpectActive(const Words& w);
    void ExpectInactive(const Words& w);
    void ExpectText(const Words& w);
    void ExpectPref(const Words& w);
    void ExpectCount(const Words& w);
    void SetPref(const Words& w);
    void Echo(const Words& w);
    void DumpScene(const Words& w);
    void Screenshot(const Words& w);

    Vector2 ScreenOf(const std::string& target);
    Vector3 WorldOfTag(const std::string& target);
    void ExpectActivity(const std::string& name, bool active);
    // Fails the step when the frames it needed could not all run.
    void FramesRan(bool ran);
    [[noreturn]] void Fail(const std::string& message);

    FrameHost& host_;
    PointerTracker& tracker_;
    PointerDriver pointer_{tracker_, [this] { return host_.RunFrame(tracker_); }};
    size_t logMark_ = 0;
    // A second finger, put down and lifted on its own, without a frame.
    static constexpr int64_t kSecondFinger = 2;
    bool secondDown_ = false;
    Vector2 secondAt_;
    Recorder* recorder_ = nullptr;
};

// Splits a script line into words; double-quoted text is one word.
std::vector<std::string> SplitScriptLine(const std::string& line);
