#pragma once
// Anything that shows a line of text and lets the game change it: world labels
// (TextMesh) and UI labels (Text) both are TextLabels, so game code and the
// runner's expect-text can treat them alike.
#include <string>

#include "platform/core/Behaviour.h"

class TextLabel : public Component {
public:
    std::string text;
    Color color;
};
