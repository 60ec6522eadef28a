#pragma once
// The state of the game being played, shared by every subsystem of the scene:
// the mode and target, the money and penalties, the tutorial's step, what the
// player carries, and the scene's managers. A fresh one is made on every scene
// load, so nothing from the last game (a candy still "in hand", a step of an
// old tutorial) leaks into the next.
#include <string>

#include "common/GameEvents.h"
#include "common/GamePause.h"
#include "common/GameRestart.h"
#include "common/Hand.h"
#include "common/TutorialProgress.h"
#include "common/TutorialScript.h"
#include "common/Wallet.h"
#include "platform/core/Ref.h"

class GameSession {
public:
    // The mode, target and clock of this game, set when the game controller wakes.
    bool isTutorial = false;
    bool isTutorialCustomerPresentInScene = false;
    bool canUseCandy = false;
    std::string gameMode = "FREEPLAY";
    float gameTime = 0;
    int requiredBalance = 0;
    // Coins lost for every plate thrown away.
    int globalTrashLoss = 15;
    // The money made and the things thrown away.
    Wallet wallet;
    bool gameIsFinished = false;
    bool gameIsStarted = false;
    // Ingredients a serving plate holds at most.
    int maxSlotState = 6;

    // What the player carries.
    Hand hand;

    // The tutorial step in force and whether the tutorial is over.
    TutorialProgress tutorial;

    // True from PauseGame until UnPauseGame.
    bool isPaused = false;

    // What happens in this game, for whoever listens.
    GameEvents events;

    // The scene's managers; empty in scenes that have none.
    Ref<TutorialScript> tutorialManager;
    Ref<GamePause> pauseManager;
    Ref<GameRestart> uiController;  // the most recently created one
};
