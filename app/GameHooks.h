#pragma once
// The game's answer to the backend's keys, at their place in every frame: a
// player who leaves mid-game comes back to it paused (PauseOnFocusLoss), and
// Escape or the back key goes back one step (GoBackOneStep).
#include "platform/loop/FrameHooks.h"

class GameHooks : public FrameHooks {
public:
    void FocusLost() override;
    void BackPressed() override;
};
