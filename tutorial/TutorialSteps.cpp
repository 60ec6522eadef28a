#include "tutorial/TutorialSteps.h"

namespace TutorialSteps {

std::string TargetOf(int step) {
    static const char* const kTargets[kCount] = {
        "Ingredient-01",             // the bun: first on the plate
        "Ingredient-02",             // the raw patty: onto the grill
        "Ingredient-Type-02",        // the patty once cooked (it loses "-RAW"): onto the plate
        "Ingredient-05",             // the cheese
        "Ingredient-04",             // the lettuce
        "Ingredient-10",             // the top bun
        "serverPlate-1",             // the finished dish: to the customer
        "SideRequest-04",            // the coffee beans: into the coffee maker
        "CoffeeMakerTutorialDummy",  // the brewed coffee: to the customer
        "",                          // the text panel
        "CandyController",           // a candy for the customer
        "SideRequest-03",            // a drink straight from its dispenser
    };
    if (step < 0 || step >= kCount) return "";
    return kTargets[step];
}

std::string FingerStateOf(int step) { return "Finger_Step-" + std::to_string(step); }

}  // namespace TutorialSteps
