/*
 * Finds the UI object under the pointer and carries a button press from down to release. Step
 * remembers the pressed button between frames, and a click needs the release to land on that same
 * button.
 */
#include "platform/input/UiPointer.h"

#include "platform/core/GameObject.h"
#include "platform/render/Button.h"
#include "platform/render/ComponentCast.h"
#include "platform/render/Image.h"
#include "platform/render/UiWalk.h"

namespace {
bool TakesPresses(const GameObject& o) {
    if (const Image* image = FindComponent<Image>(o); image && image->enabled && image->raycastTarget) return true;
    const Button* button = FindComponent<Button>(o);
    return button && button->enabled;
}

Button* OwningButton(const GameObject& target) {
    // Starts at the target itself; a switched-off button is passed over in favour of one higher
    // up.
    for (const Transform* t = &target.transform(); t; t = t->parent()) {
        Button* b = FindComponent<Button>(*t->gameObject());
        if (b && b->enabled) return b;
    }
    return nullptr;
}

// The topmost UI object under `screen` that takes presses, or null.
const GameObject* PressTargetAt(Vector2 screen) {
    const GameObject* top = nullptr;
    WalkUi([&](const UiNode& n) {
        // Nodes come in draw order, so the last match is the topmost.
        if (n.rect.Contains(screen) && TakesPresses(*n.object)) top = n.object;
    });
    return top;
}
}  // namespace

bool UiPointer::IsOverUi(Vector2 screen) { return PressTargetAt(screen) != nullptr; }

Button* UiPointer::ButtonAt(Vector2 screen) {
    const GameObject* top = PressTargetAt(screen);
    if (!top) return nullptr;
    Button* b = OwningButton(*top);
    // A button that is not interactable still covers what lies beneath it: the press ends here.
    return b && b->interactable ? b : nullptr;
}

void UiPointer::Release() {
    if (Button* b = pressed_.Get()) b->pressed_ = false;
    pressed_ = nullptr;
}

void UiPointer::Step(const PointerFrame& frame) {
    Vector2 at = frame.pointerPosition;
    Button* b = nullptr;
    bool over = false;
    if (frame.primaryWentDown) {
        Release();
        // The button just pressed is the one under the pointer: one hit test answers both.
        b = ButtonAt(at);
        pressed_ = Ref<Button>(b);
        over = true;
    } else if ((b = pressed_.Get())) {
        over = ButtonAt(at) == b;
    }
    if (!b) return;
    if (frame.primaryHeld && !frame.primaryWentUp) {
        b->pressed_ = over;
        return;
    }
    // Let go before Click, so code run by the click finds no press in progress. A tap that goes
    // down and up within one frame also gets here and clicks.
    Release();
    if (frame.primaryWentUp && over) b->Click();
}
