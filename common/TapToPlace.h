#pragma once
// Tap to place, for players who find a held drag hard (the "TapToPlaceState"
// setting). A tap that takes something (from a tile, off the grill or the coffee
// maker, a plate) leaves it waiting where the finger was, as if the finger were
// still down; the next tap away from the panels carries it to where that tap
// lands and lets go there. The kitchen thus sees one ordinary drag, and every
// rule of a release (reach, a full plate, the trash, which customer takes it)
// applies unchanged. Tapping the waiting item's own tile again lets go of it
// there, as a drag let go there would. A drag works as before.
//
// Only KitchenPointer asks; it answers the pointer questions of every dispenser,
// mover and plate through it.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class TapToPlace {
public:
    // How far a finger may slip between press and release and still tap, world units.
    static constexpr float kTapSlop = 0.35f;

    // An item waits for the tap that carries it: the pointer counts as held there.
    static bool Waiting();
    // The press now down carries the waiting item: it takes nothing new.
    static bool Aiming();
    // The screen point the waiting item is held at.
    static Vector2 WaitPoint();
    // The waiting item, or null while none waits (for its highlight).
    static GameObject* WaitingItem();
    // `item` was just put at the pointer: it is what the pointer carries.
    static void Carrying(GameObject& item);
    // Nothing waits any more: a new scene starts free (InstallGameState calls it
    // at every scene load).
    static void Reset();
};
