#pragma once
// Goes to the start-up scene when a scene is opened before the music and
// sound-effect players exist (a scene started directly), so the players are
// always made by "Init" and never twice.
#include "platform/core/Behaviour.h"

class InitLoader : public Behaviour {
public:
    void Awake() override;
};
