#pragma once
// What the player carries. Dispensers put things in the hand, movers and
// stations take them out; customers look for a candy or a drink in it, and
// pointer picks wait while something is carried.
class Hand {
public:
    // Something taken from a dispenser or picked on a station is being carried.
    bool itemIsInHand() const { return itemIsInHand_; }
    // A candy is in the player's hand.
    bool canDeliverCandy() const { return canDeliverCandy_; }
    // A drink ready to be served is in the player's hand.
    bool canDeliverSideRequest() const { return canDeliverSideRequest_; }

    void TakeItem() { itemIsInHand_ = true; }
    void FreeItem() { itemIsInHand_ = false; }
    void TakeCandy() { canDeliverCandy_ = true; }
    void DropCandy() { canDeliverCandy_ = false; }
    void TakeDrink() { canDeliverSideRequest_ = true; }
    void DropDrink() { canDeliverSideRequest_ = false; }

private:
    bool itemIsInHand_ = false;
    bool canDeliverCandy_ = false;
    bool canDeliverSideRequest_ = false;
};
