#pragma once
// A text label in the world, drawn at its object's position and depth like a
// renderer. Its line height grows with the object's world scale (y), so scaling
// the object scales the text.
#include "platform/core/DrawList.h"
#include "platform/render/TextAlignField.h"
#include "platform/render/TextLabel.h"

class TextMesh : public TextLabel {
public:
    // Line height in world units at scale 1, times the player's text scale
    // (EngineSettings::textScale).
    float characterSize = 0.5f;
    // Left: the text starts at the object's position; Right: it ends there.
    TextAlign alignment = TextAlign::Center;
    int sortingOrder = 0;  // as for Renderer

    template <class T>
    static void Describe(T& f) {
        f.template Field<std::string>("text", &TextMesh::text)
            .template Field<Color>("color", &TextMesh::color)
            .Field("characterSize", &TextMesh::characterSize)
            .Field("alignment", &TextMesh::alignment)
            .Field("sortingOrder", &TextMesh::sortingOrder)
            .template Field<bool>("enabled", &TextMesh::enabled);
    }
};
