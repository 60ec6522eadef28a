#pragma once
// How long a customer still waits, its mood and the patience bar over its head,
// and the looks of its body that show both.
#include <vector>

#include "platform/core/Material.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class GameObject;
class Renderer;

class CustomerPatience {
public:
    // Set by the template.
    float customerPatience = 30;          // full patience, in patience units (1.2 a second)
    std::vector<Material> customerMoods;  // body looks: content, impatient, paying, refusing
    Ref<GameObject> customerBody;         // shows the mood and the reach tint
    Ref<GameObject> patienceBarMain;
    Ref<GameObject> patienceBarFgPivot;                // the fill, scaled in y by the patience left (at most 1)
    Ref<Renderer> patienceBarBody;                     // the fill's look
    std::vector<Material> availablePatienceBarColors;  // above half, above a quarter, the rest
    // One mark per bar colour, shown only with its colour, so the stages differ
    // in shape as well as hue (optional; an empty slot shows nothing).
    std::vector<Ref<GameObject>> patienceStageMarks;
    // Throbs in the last quarter of patience (optional).
    Ref<GameObject> patienceBarPulse;

    // Changed as the visit goes.
    int moodIndex = 0;
    float currentCustomerPatience = 0;
    bool patienceBarSliderFlag = false;  // set when the bar should start running down

    // Full patience, content, the bar hidden.
    void Reset();
    // In the tutorial patience stops at this share of full patience, so a
    // customer never runs out while its step waits for the player.
    static constexpr float kTutorialPatienceFloor = 0.1f;

    // One frame of waiting: patience and the bar's fill go down. False once
    // patience has run out (never in the tutorial).
    bool Drain(float deltaTime, int frameRate);
    void ShowBar(bool shown);

    // Content above half patience, impatient below; a leaving customer keeps its look.
    void UpdateCustomerMood(bool isLeaving);
    void UpdatePatienceBarColor();
    // The stage marks and the last-quarter throb, at game clock `clock`.
    void UpdateStageCues(float clock);
    void FillCustomerPatience();
    // Paid at half patience or more: the customer is happy.
    bool IsHappy() const { return currentCustomerPatience >= customerPatience * 0.5f; }
    // Darker while what the player carries is within the customer's reach.
    void TintBody(bool withinReach);

private:
    // A tutorial game that is not over yet: every step waits for the player.
    static bool TutorialWaitsForPlayer();
    // The bar colour for the patience left: 0 above half, 1 above a quarter,
    // 2 down to empty, -1 outside 0..full (the bar keeps its look).
    int Stage() const;
    void ShowFill();
    int stageShown_ = -1;
    Vector3 pulseRestScale_;
    bool pulseRestKnown_ = false;
};
