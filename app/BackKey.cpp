#include "app/BackKey.h"

#include "platform/core/GameObject.h"
#include "platform/render/Button.h"

namespace {
// The buttons the back key presses, the first one shown first.
constexpr const char* kBackButtons[] = {"Button-CloseSettings", "Button-Unpause", "Button-Pause", "Button-LoadMenu"};

// The named button when it is shown and can be pressed, else null.
Button* ShownButton(const char* name) {
    GameObject* o = GameObject::Find(name);
    Button* button = o ? o->GetComponent<Button>() : nullptr;
    return button && button->enabled && button->interactable ? button : nullptr;
}
}  // namespace

void GoBackOneStep() {
    for (const char* name : kBackButtons) {
        if (Button* button = ShownButton(name)) {
            button->Click();
            return;
        }
    }
}

bool CanGoBackOneStep() {
    for (const char* name : kBackButtons)
        if (ShownButton(name)) return true;
    return false;
}
