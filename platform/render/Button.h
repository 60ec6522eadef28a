#pragma once
// A UI button: a press that starts and ends over it calls its handlers (see
// UiPointer). The press area is its object's rect. An Image on the same object
// shows the state: darker while pressed, dimmed while not interactable.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Button : public Component {
public:
    bool interactable = true;  // false: presses do nothing
    // Handlers by name, e.g. "UIController.LoadShop", called in order on a click.
    std::vector<std::string> onClick;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};      // multiplies the Image colour while held
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};  // multiplies it while not interactable

    // Set in code, called after the named handlers; not copied by Instantiate.
    std::vector<std::function<void()>> listeners;

    // Resolves one onClick name to a call; the scene module installs it, since only
    // it knows how names map to components.
    static std::function<void(Button&, const std::string& handler)> handlerInvoker;

    // Calls the handlers, then the listeners, if the button is interactable.
    void Click();
    // Held down with the pointer over it (the pressed look).
    bool IsPressed() const { return pressed_; }

    template <class T>
    static void Describe(T& f) {
        f.Field("interactable", &Button::interactable)
            .Field("onClick", &Button::onClick)
            .Field("pressedTint", &Button::pressedTint)
            .Field("disabledTint", &Button::disabledTint)
            .template Field<bool>("enabled", &Button::enabled);
    }

private:
    friend class UiPointer;
    bool pressed_ = false;
};
