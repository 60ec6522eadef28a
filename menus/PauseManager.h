#pragma once
// Pausing the game scene. Paused, the game-time scale is 0, so every walk,
// patience bar, countdown and spawn timer stands still while frame ticks and
// buttons go on; all sound is silenced through the global volume, and the music
// keeps playing unheard so it goes on from where it was.
//
// One pause manager lives in each game scene; the pause and resume buttons
// reach it through UIController.
#include "common/GamePause.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class PauseManager : public Behaviour, public GamePause {
public:
    // A new game scene always starts running: scale 1, not paused.
    void Awake() override;
    void OnDestroy() override;

    void PauseGame() override;
    void UnPauseGame() override;

private:
    // The game-time scale in force when the game was paused.
    float savedTimeScale = 0;
};
