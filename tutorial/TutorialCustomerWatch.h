#pragma once
// Keeps the tutorial's customers coming. The game lets one tutorial customer in
// at a time and only the script's own calls let the next one in; a customer who
// leaves in another way (handed the wrong dish, say) would leave the kitchen
// empty for good. The watch notices a kitchen that has been empty for a while
// although a tutorial customer is said to be present, and tells the manager to
// let the customer of the step in force come (again).
class TutorialCustomerWatch {
public:
    // Seconds of game time the kitchen stays empty before another customer is
    // let in. Longer than the script's own 5 s wait for the next customer, which
    // always starts before the last customer has left, so the script goes first.
    static constexpr float kEmptyKitchenWait = 8;

    // One frame's look. `waiting`: a tutorial customer is said to be present and
    // the tutorial is not over; `customerInKitchen`: a customer holds a seat.
    // True once, when the customer is lost and another should come.
    bool CustomerIsLost(bool waiting, bool customerInKitchen, float gameTime);

    // The step that lets the right customer come after one is lost at `step`:
    // the same part's customer again (which starts that part over), or, at the
    // last step of the first and the second part, the next part's customer.
    // -1 when no customer belongs to the step.
    static int StepThatBringsACustomer(int step);

private:
    float emptySince_ = -1;  // game time the kitchen became empty; -1 while it is not
};
