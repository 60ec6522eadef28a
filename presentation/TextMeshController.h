#pragma once
// A floating money text ("$34", "- $15"): its creator sets myText right after
// creating it; the text then grows for a few frames, drifts up for a second of
// game time and removes itself. A loss ("- $15") shows in lossColor so it never
// reads as a gain; dark copies of the text on the object's children (the
// template's outline) keep it legible on any wall, face or tile behind it.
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
    // The colour of a loss: a text that starts with '-'.
    Color lossColor{1, 0.42f, 0.35f, 1};

    static void Describe(FieldBuilder<TextMeshController>& f) {
        f.Field("tm", &TextMeshController::tm).Field("lossColor", &TextMeshController::lossColor);
    }

    void Start() override;
    Routine ScaleUpCo();

private:
    void ShowText();
};
