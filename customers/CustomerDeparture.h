#pragma once
// How a leaving customer looks on its way out: it steps in front of the seated
// customers, so the one walking off is never hidden behind (or mistaken for)
// one who still waits, and it fades as it walks to the edge of the screen.
// Its face keeps the mood it leaves with (CustomerPatience).
class GameObject;

class CustomerDeparture {
public:
    // How much nearer than the seated customers a leaver is drawn, world units:
    // in front of their bars and faces, still behind the counter.
    static constexpr float kNearer = 0.09f;
    // What is left of a leaver when it reaches the edge where it is gone.
    static constexpr float kLastAlpha = 0.1f;

    // The customer starts to leave: it is drawn in front of the others from now on.
    void StepForward(GameObject& customer);
    // The walk off begins at the customer's x: it fades from full to kLastAlpha
    // by the time it reaches `goneX` walking at `speed` units a second.
    void FadeOut(GameObject& customer, float goneX, float speed);

private:
    bool steppedForward_ = false;
};
