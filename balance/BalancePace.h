#pragma once
// How the balance bot plays: the pace of a player's hand and eyes, and what it
// bothers to do.
#include <string>

struct BalancePace {
    enum class Style {
        Cook,        // dishes and drinks, the whole order
        DrinksOnly,  // only the drinks; plates are never touched
        Idle,        // nothing at all
    };
    float dragSeconds = 1.2f;  // one drag: press, slide, release and a settle
    float readSeconds = 0.5f;  // looking at a new order before acting on it
    bool parallel = false;     // several plates in work at once, or one at a time
    bool candy = false;        // has candy (where the level allows it) and uses it
    // Plays with tap to place on and never holds a drag: each move is a tap where
    // the item is taken and a tap where it goes, the drag's time apart.
    bool taps = false;
    Style style = Style::Cook;

    // "1.2 s one-at-a-time", "0.8 s parallel, candy", "drinks only at 0.6 s".
    std::string Describe() const;
};
