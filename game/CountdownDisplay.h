#pragma once
// The countdown shown during the start delay of a career or free-play game:
// "Get ready!", then 3, 2, 1. The game controller destroys the countdown object
// when the delay ends, so the display never has to hide itself.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

#include "platform/render/Text.h"

class CountdownDisplay : public Behaviour {
public:
    Ref<Text> label;          // the text that shows the count
    float startDelay = 4.5f;  // seconds from the scene's load to the start of the game

    static void Describe(FieldBuilder<CountdownDisplay>& f) {
        f.Field("label", &CountdownDisplay::label).Field("startDelay", &CountdownDisplay::startDelay);
    }

    void Update() override;
};
