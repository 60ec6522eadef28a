#pragma once
// The game's sound effects, by the id each has in the effect player's clip list
// (the scenes give the clips "sfx-00" .. "sfx-15" in this order). A new effect
// takes the next id, so the ids the scenes and the recordings know stay.
enum class Sfx {
    kClick = 0,           // a navigation, pause or resume button; a career level chosen
    kRefused = 1,         // a dish or drink refused; a plate thrown away; a purchase refused
    kPaid = 2,            // a customer pays; a coin pack added; a shop item bought
    kCoinArrives = 3,     // a flying reward coin arrives
    kHappy = 4,           // the happy-customer effect; the tutorial's end panel
    kTaken = 5,           // an ingredient, drink or candy taken from its dispenser
    kOutOfTime = 6,       // a career game out of time short of its target
    kLevelPassed = 7,     // a career level passed; the free-play goal reached
    kAfterTimeOut = 8,    // 2 s after a career time-out
    kBrewing = 9,         // a raw drink starts brewing
    kCookingStarts = 10,  // a raw ingredient starts cooking
    kCooked = 11,         // the ingredient on the grill is cooked
    kBurnt = 12,          // the ingredient on the grill burns
    kAccepted = 13,       // part of an order accepted (dish with the drink still due, a drink, a candy)
    kTrashed = 14,        // an ingredient thrown into the trash bin
    kLeftHungry = 15,     // a customer whose patience ran out walks off unserved
};

// How many effects there are: one past the last id.
inline constexpr int kSfxCount = 16;

// Plays `effect` on the run's effect player, if there is one yet.
void PlaySfx(Sfx effect);
