#pragma once
// What every dispenser in the kitchen shares: noticing the player's press on
// it, and the template it hands out. A dispenser's id counts from 1 and picks
// its template from its list; the press must hit an object tagged like the
// dispenser's things and named like the dispenser, with nothing in hand.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/Physics.h"

class DispenserPress {
public:
    // True in the frame the player presses `dispenser` (see above).
    bool Pressed(const std::string& tag, const GameObject& dispenser);
    // The template for id `id` (from 1); null for an id outside the list.
    static GameObject* TemplateOf(const std::vector<Ref<GameObject>>& templates, int id);

private:
    RaycastHit hitInfo_;
    Ray ray_;
};
