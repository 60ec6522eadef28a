#pragma once
// What each of the tutorial's twelve steps points at: the name of the scene
// object the highlight moves to and the finger's animation state. Step 9 has
// no target: it shows the text panel instead.
#include <string>

namespace TutorialSteps {

constexpr int kCount = 12;
// The step that shows the text panel rather than the finger.
constexpr int kTextPanelStep = 9;

// The exact name of the step's target object; "" for step 9 and for a step
// outside 0 to 11.
std::string TargetOf(int step);
// "Finger_Step-" followed by the step number.
std::string FingerStateOf(int step);

}  // namespace TutorialSteps
