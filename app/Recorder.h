#pragma once
// Writes a game as it is played as an automation script that plays it again:
// a "#!" first line with the options that start the same game (seed, screen,
// first scene, the store's keys as --set-pref), then for each frame the
// pointer's reading (`pointer X Y STATE`, see PointerLine.h), runs of frames in
// which the pointer did nothing as one `frames N`, and the keys and writes
// that came from outside the pointer (`back`, `focus-lost`, `set-pref`).
// Everything is flushed as it is written, so a game that crashes keeps its
// recording up to and with the frame that crashed.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/PointerDriver.h"
#include "common/SceneNames.h"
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
    // `out` must be seekable (a file, a string stream): a run of quiet frames
    // rewrites its own `frames N` line in place, so it is on disk every frame.
    explicit Recorder(std::ostream& out) : out_(out) {}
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

private:
    void WriteLine(const std::string& line);
    void CountQuietFrame();
    void WriteInexactNote();
    // The recording itself plays every line it writes on this pointer, and so
    // knows what a replay will read.
    PointerFrame Replayed(const PointerFrame& reading);

    std::ostream& out_;
    PointerTracker replayTracker_;
    PointerDriver replayDriver_{replayTracker_, [] { return true; }};
    PointerFrame lastReading_;
    std::streampos quietLine_ = -1;  // where the open `frames N` line starts
    int quietFrames_ = 0;
};

// A word of a script line: quoted when it holds blanks or is empty. Empty
// when it cannot be written at all (it holds a double quote or a line break).
std::string ScriptWord(const std::string& text);
