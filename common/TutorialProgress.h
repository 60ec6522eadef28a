#pragma once
// How far the tutorial's script has got: the step in force and whether the
// tutorial is over. The tutorial moves it; the rest of the game only reads it
// (the patience that waits for the player, the customer the game lets in, the
// end of the game).
class TutorialProgress {
public:
    int currentTutorialStep() const { return currentTutorialStep_; }
    bool tutorialIsFinished() const { return tutorialIsFinished_; }

    void MoveTo(int step) { currentTutorialStep_ = step; }
    void Finish() { tutorialIsFinished_ = true; }
    // Step 0, not finished: as every game starts.
    void Restart() {
        currentTutorialStep_ = 0;
        tutorialIsFinished_ = false;
    }

private:
    int currentTutorialStep_ = 0;
    bool tutorialIsFinished_ = false;
};
