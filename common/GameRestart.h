#pragma once
// Starting the game scene over, as the retry buttons do.
class GameRestart {
public:
    virtual ~GameRestart() = default;
    virtual void Restart() = 0;
};
