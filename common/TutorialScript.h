#pragma once
// What the game controller (and a test) asks of the tutorial's script keeper,
// without knowing the manager behind it. Nothing in the kitchen, at the counter
// or among the customers calls it: they announce what happened (GameEvents) and
// the tutorial listens.
class TutorialScript {
public:
    virtual ~TutorialScript() = default;
    // Makes `step` the step in force and shows its hint `delay` seconds later.
    virtual void UpdateTutorialStep(int step, float delay) = 0;
    // Marks the tutorial finished a few seconds from now.
    virtual void FinishIt() = 0;
    // One frame's look at the kitchen: whether a customer holds a seat.
    virtual void KeepCustomersComing(bool customerInKitchen) = 0;
};
