#include "tutorial/TutorialCaptions.h"

#include "tutorial/TutorialSteps.h"

namespace TutorialCaptions {

std::string TextOf(int step, int trashLoss) {
    static const char* const kCaptions[TutorialSteps::kCount] = {
        "Bottom bun first: drag it onto a plate",         // the bun
        "Raw patties go on the grill first",              // the raw patty
        "Cooked! Take it off before it burns",            // the patty on the grill
        "Build it as the bubble shows: cheese next",      // the cheese
        "Now the lettuce",                                // the lettuce
        "",                                               // the top bun: filled in below
        "Drag the plate to the customer who ordered it",  // the finished dish
        "Coffee needs brewing: beans in the machine",     // the coffee beans
        "Coffee's ready: hand it to the customer",        // the brewed coffee
        "",                                               // the text panel speaks for itself
        "A candy fills a waiting customer's patience",    // the candy
        "Milk needs no brewing: drag it straight over",   // a drink from its dispenser
    };
    if (step < 0 || step >= TutorialSteps::kCount) return "";
    // The last ingredient is where a wrong one would spoil the plate.
    if (step == 5) return "Top bun last. A wrong plate? Bin it: $" + std::to_string(trashLoss) + " lost";
    return kCaptions[step];
}

CaptionSpot SpotOf(int step) {
    // Up to the top bun the finger runs from the tiles and the grill down to the
    // plates; from the plate on, it runs up from the counter to the customers.
    return step <= 5 ? CaptionSpot::AboveThePlates : CaptionSpot::BelowThePlates;
}

}  // namespace TutorialCaptions
