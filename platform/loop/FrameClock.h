#pragma once
// The clock a backend runs frames by: how much time a frame covers, and what
// happens between one frame and the next. The headless clock steps a fixed
// 1/60 s and never waits; a window keeps the same step and sleeps to the beat of
// real time; the browser steps by the real time that passed and hands the
// frame back to the page, which calls the next one.

// The step of a frame on the game's fixed beat, in seconds: every headless run,
// and every window (so that a game recorded in a window replays headless).
inline constexpr float kFrameStep = 1.0f / 60;

// What the frame that just ended tells the clock about the next one.
//
// A frame that drew nothing new, with the pointer at rest, also says how many of
// the frames after it have nothing due (FrameDue: no animation, no routine
// waking, no sound ending): a clock that sleeps waits through them until the
// frame that is needed or the player's next input, instead of keeping the beat.
struct FrameEnd {
    bool drew = false;    // the backend drew the frame (it differed from the one shown)
    float timeScale = 1;  // the game's time scale after the frame; 0 while paused
    int targetFps = 60;   // frames a second the game asks for
    int quietFrames = 0;  // frames ahead with nothing due, up to the clock's LongestSleep
    bool passed = false;  // the frame was passed quietly: not run, not shown (PassesQuietFrames)
};

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // A frame begins: the unscaled seconds it covers.
    virtual float BeginFrame() = 0;
    // The frame is shown; returns when the next one may begin, with how many of
    // `end.quietFrames` went by while it waited: the loop passes them unrun.
    virtual int AwaitNextFrame(const FrameEnd& end) = 0;
    // The most quiet frames this clock sleeps through at once; 0: it never sleeps
    // (the headless runner keeps its fixed steps).
    virtual int LongestSleep() const { return 0; }
    // A clock that cannot sleep (the browser calls every frame) may instead have
    // each frame in which nothing is due and no input came passed unrun and unshown.
    virtual bool PassesQuietFrames() const { return false; }
};
