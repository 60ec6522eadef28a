/*
 * Looks for a UI label first and falls back to a world label, so an object carrying both is
 * measured by its Text.
 */
#include "platform/render/LabelBox.h"

#include <cmath>

#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RectTransform.h"
#include "platform/render/Text.h"
#include "platform/render/TextMesh.h"

std::optional<LabelBox> LabelBoxOf(const GameObject& object) {
    const float textScale = EngineSettings::Current().textScale;
    if (const Text* text = object.GetComponent<Text>()) {
        const float height = text->fontSize * RectTransform::ScaleOf(object) * textScale;
        return LabelBox{RectTransform::RectOf(object), height, true};
    }
    const TextMesh* mesh = object.GetComponent<TextMesh>();
    const Camera* camera = Camera::main();
    if (!mesh || !camera) return std::nullopt;
    const Vector3 at = camera->WorldToScreenPoint(object.transform().position());
    // The absolute value keeps the height positive when the object is flipped by a negative y
    // scale.
    const float height =
        mesh->characterSize * std::fabs(object.transform().lossyScale().y) * camera->PixelsPerUnit() * textScale;
    // The anchor is the line's middle: at.y 300 with height 40 gives a box from 280 to 320.
    return LabelBox{{at.x, at.y - height / 2, 0, height}, height, false};
}
