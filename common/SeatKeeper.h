#pragma once
// Whoever hands out the customers' seats. A customer who walks off gives its
// seat back through this, without knowing the game controller behind it.
class SeatKeeper {
public:
    virtual ~SeatKeeper() = default;
    // Marks seat `seat` free again; a seat the keeper does not have is ignored.
    virtual void FreeSeat(int seat) = 0;
};
