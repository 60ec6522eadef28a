#pragma once
// Pausing and resuming the game scene, as the pause buttons ask for it.
class GamePause {
public:
    virtual ~GamePause() = default;
    virtual void PauseGame() = 0;
    virtual void UnPauseGame() = 0;
};
