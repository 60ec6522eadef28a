#pragma once
// The line each tutorial step's hint shows with the finger, in the kitchen's
// own words: what to do, and why, and where it stands. One table, indexed by
// step; step 9 has none, its text panel says it all.
#include <string>

namespace TutorialCaptions {

// The caption of `step`; "" for step 9 and for a step outside 0 to 11.
// `trashLoss` is what a plate thrown away costs, named in the caption of the
// step that finishes the burger.
std::string TextOf(int step, int trashLoss);

// Where the caption stands, clear of the step's target and the finger's path.
enum class CaptionSpot {
    // Over the drinks, for the steps that work between the lower kitchen and the plates.
    AboveThePlates = 0,
    // Between the plates and the lower kitchen, for the steps whose finger goes up
    // to the customers or the coffee maker.
    BelowThePlates = 1,
};
CaptionSpot SpotOf(int step);

}  // namespace TutorialCaptions
