#include "tutorial/TutorialCues.h"

namespace {
// The ingredients and drinks the script asks for.
constexpr int kBun = 1, kPatty = 2, kLettuce = 4, kCheese = 5, kTopBun = 10;
constexpr int kMilk = 3, kCoffee = 4;
// The plate the tutorial's dish is made on.
constexpr const char* kTutorialPlate = "serverPlate-1";

TutorialCue MoveOn(int step, float delay) { return {true, step, delay, TutorialCue::Then::kNothing}; }

TutorialCue Then(TutorialCue::Then then) { return {true, -1, 1, then}; }

// The step each scripted customer opens when it sits down.
TutorialCue Seated(int tutorialCustomerID) {
    switch (tutorialCustomerID) {
        case 1: return {false, 0, 1};
        case 2: return {false, 7, 1};
        case 3: return {false, 9, 1};
        default: return {};
    }
}

// The dish is built bottom up: bun, (the patty through the grill), cheese,
// lettuce, top bun; each landing moves on one step.
TutorialCue Placed(int ingredient, int step) {
    if (step == 0 && ingredient == kBun) return MoveOn(1, 1);
    if (step == 3 && ingredient == kCheese) return MoveOn(4, 1);
    if (step == 4 && ingredient == kLettuce) return MoveOn(5, 1);
    if (step == 5 && ingredient == kTopBun) return MoveOn(6, 1);
    return {};
}
}  // namespace

namespace TutorialCues {

TutorialCue For(const GameEvent& event, int step, bool isTutorial) {
    switch (event.kind) {
        case GameEventKind::CustomerSeated: return isTutorial ? Seated(event.id) : TutorialCue{};
        case GameEventKind::IngredientPlaced: return isTutorial ? Placed(event.id, step) : TutorialCue{};
        case GameEventKind::PutOnGrill:
            return isTutorial && step == 1 && event.id == kPatty ? MoveOn(2, 4) : TutorialCue{};
        case GameEventKind::CookedItemPlaced:
            return isTutorial && step == 2 && event.id == kPatty ? MoveOn(3, 1) : TutorialCue{};
        case GameEventKind::PlateHandedOver:
            return isTutorial && step == 6 && event.name == kTutorialPlate ? Then(TutorialCue::Then::kPartOneDone)
                                                                           : TutorialCue{};
        case GameEventKind::BrewingStarted:
            return isTutorial && step == 7 && event.id == kCoffee ? MoveOn(8, 5.5f) : TutorialCue{};
        case GameEventKind::BrewedDrinkHandedOver:
            return isTutorial && step == 8 && event.id == kCoffee ? Then(TutorialCue::Then::kPartTwoDone)
                                                                  : TutorialCue{};
        // The candy and the last drink are asked for at steps only the tutorial reaches.
        case GameEventKind::CandyHandedOver: return step == 10 ? MoveOn(11, 1) : TutorialCue{};
        case GameEventKind::DrinkHandedOver:
            return step == 11 && event.id == kMilk ? Then(TutorialCue::Then::kTutorialDone) : TutorialCue{};
        default: return {};
    }
}

}  // namespace TutorialCues
