#pragma once
// A UI text label, laid out in its object's rect (see RectTransform).
#include "platform/core/DrawList.h"
#include "platform/render/TextAlignField.h"
#include "platform/render/TextLabel.h"

class Text : public TextLabel {
public:
    // Line height in canvas units; scales with the canvas and the player's text
    // scale (EngineSettings::textScale).
    float fontSize = 40;
    TextAlign alignment = TextAlign::Center;  // within the rect's width

    template <class T>
    static void Describe(T& f) {
        f.template Field<std::string>("text", &Text::text)
            .template Field<Color>("color", &Text::color)
            .Field("fontSize", &Text::fontSize)
            .Field("alignment", &Text::alignment)
            .template Field<bool>("enabled", &Text::enabled);
    }
};
