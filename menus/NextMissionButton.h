#pragma once
// The end panel's way on to the next career mission ("Button-NextMission").
// The career map's level buttons stay the one table of levels: the next one is
// read from the map's own scene, and opened as its button on the map opens it,
// the level written to the store, the click heard, and "Game" a moment later.
// The end check shows the button on a career win; it hides itself again when
// the map has no mission after this one, or that mission is still locked.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

class MissionButtonController;

class NextMissionButton : public Behaviour {
public:
    static void Describe(FieldBuilder<NextMissionButton>& f) {
        f.Handler("OpenNextMission", &NextMissionButton::OpenNextMission);
    }

    void Start() override;

    // The button's handler; one tap opens the mission, a second does nothing.
    void OpenNextMission();

    // The map's level button of mission `missionID`, or null when the map has none.
    static const MissionButtonController* MissionOf(int missionID);
    // The mission after the one being played, when the map has it and it is open.
    static const MissionButtonController* NextMission();

private:
    Routine LoadGameCo();

    bool chosen_ = false;
};
