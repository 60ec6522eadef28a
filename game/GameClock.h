#pragma once
// The arithmetic of the head-up clock: a span of seconds rounded up to whole
// seconds and split into minutes and seconds, and the "MM : SS" text shown in
// the TIME box. A career clock counts the time left down, a free-play clock the
// time since load up; both round up, so a fresh 120 s level shows 01 : 56 once
// the 4.5 s start delay is over.
#include <string>

struct ClockParts {
    int minutes = 0;
    int seconds = 0;
};

class GameClock {
public:
    // `span` rounded up to whole seconds, then split into minutes and seconds.
    static ClockParts Split(float span);
    // Each part at least two digits, a space either side of the colon: "01 : 56".
    static std::string Text(int minutes, int seconds);
};
