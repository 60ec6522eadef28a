#include "app/BackKey.h"

#include "platform/core/GameObject.h"
#include "platform/render/Button.h"

namespace {
// Clicks the named button when it is shown and can be pressed.
bool ClickIfShown(const char* name) {
    GameObject* o = GameObject::Find(name);
    Button* button = o ? o->GetComponent<Button>() : nullptr;
    if (!button || !button->enabled || !button->interactable) return false;
    button->Click();
    return true;
}
}  // namespace

void GoBackOneStep() {
    if (ClickIfShown("Button-CloseSettings")) return;
    if (ClickIfShown("Button-Unpause")) return;
    if (ClickIfShown("Button-Pause")) return;
    ClickIfShown("Button-LoadMenu");
}
