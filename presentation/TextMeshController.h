#pragma once
// A floating money text ("$34", "- $15"): its creator sets myText right after
// creating it; the text then grows for a few frames, drifts up for a second of
// game time and removes itself.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/render/TextMesh.h"

class TextMeshController : public Behaviour {
public:
    // The object's scale when it starts (recorded before the first tick).
    Vector3 startingSize;
    // The label that shows the text.
    Ref<TextMesh> tm;
    // The text to show; set by the creator before the first frame tick.
    std::string myText;

    static void Describe(FieldBuilder<TextMeshController>& f) { f.Field("tm", &TextMeshController::tm); }

    void Start() override;
    Routine ScaleUpCo();
};
