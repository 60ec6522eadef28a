/*
 * Clicks the pause button found by name, provided it exists, is enabled and is interactable.
 */
#include "app/FocusPause.h"

#include "platform/core/GameObject.h"
#include "platform/render/Button.h"

void PauseOnFocusLoss() {
    GameObject* o = GameObject::Find("Button-Pause");
    Button* button = o ? o->GetComponent<Button>() : nullptr;
    if (button && button->enabled && button->interactable) button->Click();
}
