#pragma once
// How many stars a career win earns for the seconds left on its clock, and the
// line that tells the player so. The end panel and the career map both show it,
// and both count their stars from these thresholds.
#include <string>

namespace StarRule {

// Seconds left at a win for three stars and for two; any time left earns one.
constexpr int kThreeStarsSecondsLeft = 60;
constexpr int kTwoStarsSecondsLeft = 30;

// "3 stars with 60 s left, 2 with 30 s".
inline std::string Text() {
    return "3 stars with " + std::to_string(kThreeStarsSecondsLeft) + " s left, 2 with " +
           std::to_string(kTwoStarsSecondsLeft) + " s";
}

}  // namespace StarRule
