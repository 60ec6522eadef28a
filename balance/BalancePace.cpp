/*
 * Builds the short pace label for printed results; idle drops every setting, and drinks only keeps
 * just the drag time.
 */
#include "balance/BalancePace.h"

#include <cstdio>

std::string BalancePace::Describe() const {
    char pace[32];
    std::snprintf(pace, sizeof pace, "%.1f s", dragSeconds);
    switch (style) {
        case Style::Idle: return "idle";
        case Style::DrinksOnly: return std::string("drinks only at ") + pace;
        case Style::Cook: break;
    }
    return std::string(pace) + (parallel ? " parallel" : " one-at-a-time") + (candy ? ", candy" : "") +
           (taps ? ", taps" : "");
}
