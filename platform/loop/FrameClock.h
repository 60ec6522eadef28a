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
// Sleeping while nothing is due belongs here: a frame will also say when the
// game next needs one (the earliest routine wake-up or delayed destruction), and
// a clock then waits until that time or the player's next input, instead of
// keeping the beat. Today only a paused frame that drew nothing lets a window idle.
struct FrameEnd {
    bool drew = false;    // the backend drew the frame (it differed from the one shown)
    float timeScale = 1;  // the game's time scale after the frame; 0 while paused
    int targetFps = 60;   // frames a second the game asks for
};

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // A frame begins: the unscaled seconds it covers.
    virtual float BeginFrame() = 0;
    // The frame is shown; returns when the next one may begin.
    virtual void AwaitNextFrame(const FrameEnd& end) = 0;
};
