#pragma once
// The game controller's working state: what it works out or counts while a game
// runs, as opposed to what the scene sets. Init resets the clock and spawn counters.
#include <string>
#include <vector>

#include "platform/core/Ref.h"

class Camera;

struct GameControllerState {
    // The clock's text and parts, for the head-up label.
    std::string remainingTime;
    int seconds = 0;
    int minutes = 0;
    // The free-play goal has been announced; the game goes on after it.
    bool freeplayGoalAnnounced = false;
    // Seconds between one customer and the next.
    int delay = 0;
    // A customer may be created in the next spawn step.
    bool canCreateNewCustomer = false;
    // The seats free in this frame, lowest first (see monitorAvailableSeats).
    std::vector<int> freeSeatIndex;
    // The camera fitted to the screen, and the screen's shape it was fitted to.
    Ref<Camera> mainCam;
    float currentScreenRatio = 0;
    float ratioDiff = 0;
    // The screen the camera was last fitted to, in pixels: a turned phone or a
    // resized window fits it again.
    int fittedWidth = 0, fittedHeight = 0;
    // The camera as the scene set it, which every fit starts from.
    bool sceneCameraKept = false;
    float sceneCamSize = 0;
    float sceneCamY = 0;
};
