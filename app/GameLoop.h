#pragma once
// The frame loop wired for the game binary and its tests, on any backend: the
// recording (when there is one) hears each frame first, then the game answers
// the player leaving and the back key, then the game's rules are checked (when
// switched on). As a FrameHost it is what a script runs its frames on.
#include "app/GameHooks.h"
#include "app/InvariantHooks.h"
#include "app/RecordingHooks.h"
#include "app/ScriptRunner.h"
#include "platform/loop/FrameLoop.h"

class Recorder;
class World;

class GameLoop : public FrameHost {
public:
    GameLoop(World& world, Backend& backend);

    // Null: nothing is recorded.
    void RecordTo(Recorder* recorder) { recording_.RecordTo(recorder); }
    // Every frame from now on ends with the game's rules checked (InvariantHooks).
    void CheckInvariants() { checks_.SwitchOn(); }
    // More hooks, after the game's own.
    void AddHooks(FrameHooks& hooks) { loop_.AddHooks(hooks); }

    bool RunFrame(PointerTracker& tracker) override { return loop_.RunFrame(tracker); }
    bool Screenshot(const std::string& path, std::string& error) override {
        return backend_.SaveScreenshot(path, error);
    }
    void RunUntilClosed(PointerTracker& tracker) { loop_.RunUntilClosed(tracker); }

private:
    Backend& backend_;
    FrameLoop loop_;
    RecordingHooks recording_;
    GameHooks game_;
    InvariantHooks checks_;
};
