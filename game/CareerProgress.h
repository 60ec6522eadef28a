#pragma once
// What a won career level leaves in the store, and the stars it earns. The level
// being played is the one the level button saved ("careerLevelID", with its
// "careerPrize"); a win writes, in this order, the progress, the coins and the
// best winning time, all within one frame.
class CareerProgress {
public:
    // Stars for a game with `secondsLeft` on its clock: 3 from 60 s left, 2 from
    // 30 s (StarRule), 1 while any time is left, 0 when none is.
    static int StarsFor(float secondsLeft);
    // Opens the next level when this one was the furthest reached: "userLevelAdvance"
    // grows by one only while it is below the level's id.
    static void Advance();
    // Adds the level's prize to the coins the player owns.
    static void PayPrize();
    // Keeps the time since the game scene loaded under "Level-" + the level's id,
    // unless an earlier win was as fast or faster: the map shows the stars of the
    // best win, and a slower one must not take them away.
    static void SaveWinTime(float secondsSinceLoad);
};
