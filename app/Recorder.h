#pragma once
// Writes a game as it is played as an automation script that plays it again:
// a "#!" first line with the options that start the same game (seed, screen,
// first scene, the store's keys as --set-pref), then for each frame the
// pointer's reading (`pointer X Y STATE`, see PointerLine.h), runs of frames in
// which the pointer did nothing as one `frames N`, and the keys and writes
// that came from outside the pointer (`back`, `focus-lost`, `set-pref`).
// Everything is on disk as soon as it is written, so a game that crashes keeps
// its recording up to and with the frame that crashed. A write that fails (a
// full disk) ends the recording there, with a message on standard error.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/PointerDriver.h"
#include "common/SceneNames.h"
#include "platform/core/OutputFile.h"
#include "platform/core/PointerFrame.h"
#include "platform/input/PointerTracker.h"
#include "platform/prefs/PrefStore.h"

// What a recorded game started from.
struct RecordStart {
    std::string scene = SceneNames::kInit;
    uint32_t seed = 1;
    int screenWidth = 1080, screenHeight = 1800;
    bool shuffleTicks = false;
    std::vector<std::string> sceneFiles;  // NAME=PATH
    std::map<std::string, PrefValue> prefs;
};

class Recorder {
public:
    // `out` is open; a run of quiet frames rewrites its own `frames N` line in
    // place, so it is on disk every frame.
    explicit Recorder(OutputFile& out) : out_(out) {}
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void Start(const RecordStart& start);
    // The reading a frame is about to run with; call before the frame runs.
    void Frame(const PointerFrame& reading);
    // `count` frames that went by unrun in a window with nothing due
    // (FrameHooks::QuietFramesPassed): the pointer read as in the frame before, so
    // each is written as that frame's reading again, and a replay runs them.
    void QuietFrames(int count);
    // A script command that changes the game apart from the pointer, written
    // as it is (`back`, `focus-lost`, `set-pref KEY TYPE VALUE`).
    void Command(const std::string& line);
    // Closes the file; false when a write or the close failed (said on standard error).
    bool Finish();

private:
    void WriteLine(const std::string& line);
    void CountQuietFrame();
    // Notes a failed write once; nothing more is written after it.
    void Check(bool written);
    void WriteInexactNote();
    // The recording itself plays every line it writes on this pointer, and so
    // knows what a replay will read.
    PointerFrame Replayed(const PointerFrame& reading);

    OutputFile& out_;
    PointerTracker replayTracker_;
    PointerDriver replayDriver_{replayTracker_, [] { return true; }};
    PointerFrame lastReading_;
    static constexpr size_t kNoQuietLine = static_cast<size_t>(-1);
    size_t quietLine_ = kNoQuietLine;  // where the open `frames N` line starts
    bool failed_ = false;
    int quietFrames_ = 0;
};

// A word of a script line: quoted when it holds blanks or is empty. Empty
// when it cannot be written at all (it holds a double quote or a line break).
std::string ScriptWord(const std::string& text);
