/*
 * Reads the waiting item each frame and either moves the glow to it or hides the glow.
 */
#include "presentation/TapToPlaceHighlight.h"

#include "common/TapToPlace.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

void TapToPlaceHighlight::Awake() {
    if (auto* glow = GetComponent<Renderer>()) glow->enabled = false;
}

void TapToPlaceHighlight::LateUpdate() {
    auto* glow = GetComponent<Renderer>();
    if (!glow) return;
    GameObject* item = TapToPlace::WaitingItem();
    glow->enabled = item != nullptr;
    if (!item) return;
    const Vector3 at = item->transform().position();
    // With the default depth of 0.05, an item at z -1 gets its glow at z -0.95.
    transform().SetPosition({at.x, at.y, at.z + depthBehind});
    transform().localScale = {size, size, 1};
}
