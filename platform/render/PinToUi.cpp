/*
 * Turns a UI element's pixel rect into a world position and scale through the main camera, afresh
 * on each call, so the object follows both layout and camera changes.
 */
#include "platform/render/PinToUi.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RectTransform.h"

void PinToUi::Place() {
    GameObject* element = target.Get();
    const Camera* camera = Camera::main();
    if (!element || !camera) return;
    const Rect r = RectTransform::RectOf(*element);
    const float scale = RectTransform::ScaleOf(*element);
    // Screen y grows downwards, so an upward offset is subtracted.
    const Vector2 centre{r.x + r.width / 2 + offset.x * scale, r.y + r.height / 2 - offset.y * scale};
    Transform& t = transform();
    const Vector3 world = camera->ScreenToWorldPoint({centre.x, centre.y, 0});
    t.localPosition = {world.x, world.y, t.localPosition.z};
    const float ppu = camera->PixelsPerUnit();
    t.localScale = {size.x * scale / ppu, size.y * scale / ppu, t.localScale.z};
}
