#pragma once
// What the player sees of the tutorial's pointer in a test: the highlight
// plane, the finger and its animation state, and the text panel, read off the
// real "Game" scene's tutorial manager.
#include <string>

#include "platform/core/Math.h"

class GameObject;

namespace tutorial_pointer {

// The highlight plane is drawn.
bool PlaneShown();
// The plane's world position.
Vector3 PlanePosition();
bool FingerShown();
// The finger's animation state last played, or "".
std::string FingerState();
bool TextPanelShown();
// The caption's panel is up, and the line it shows.
bool CaptionShown();
std::string CaptionText();
// Nothing of the pointer (nor its caption) is on the screen.
bool AllHidden();
// The step of the last "currentTutorialStep: N" line, or -1.
int LastStepLogged();

}  // namespace tutorial_pointer
