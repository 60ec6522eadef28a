/*
 * Rounds spans of seconds up and formats them as clock text.
 */
#include "game/GameClock.h"

#include <cmath>
#include <cstdio>

ClockParts GameClock::Split(float span) {
    // 119.2 becomes 120, so 2 and 0.
    const int whole = static_cast<int>(std::ceil(span));
    return {whole / 60, whole % 60};
}

std::string GameClock::Text(int minutes, int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d : %02d", minutes, seconds);
    return text;
}
