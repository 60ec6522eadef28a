#pragma once
// Measures of a screenshot that say how well a player can read it: relative
// luminance and contrast as the accessibility guidelines define them, and the
// colours a red-green (deuteranopia) colour-blind player sees.
#include <cstdint>

#include "platform/backends/sdl/RgbaPicture.h"

namespace picture_measures {

struct Linear {
    double r, g, b;
};

// A pixel's colour in linear light.
Linear ToLinear(const uint8_t* px);
double Luminance(const Linear& c);
double Luminance(const uint8_t* px);
// (lighter + 0.05) / (darker + 0.05): 1 for equal, 21 for black on white.
double Contrast(double a, double b);
// The colour as a deuteranope sees it (a fixed matrix in linear light).
Linear Deuteranopia(const Linear& c);

struct Box {
    int x0, y0, x1, y1;  // pixels x0..x1-1, y0..y1-1, clipped to the picture
};
Box Clip(const RgbaPicture& p, Box b);
// The median luminance inside the box, as a deuteranope sees it.
double MedianDeuteranopeLuminance(const RgbaPicture& p, Box b);

}  // namespace picture_measures

namespace picture_measures {

// How a label reads on a picture: its letters are the pixels of its fill colour
// in the box; what they are read against is every pixel one to three pixels
// from a letter that is not one itself (an outline where there is one, else
// the background). `contrast` is the median contrast of those to the fill; it
// is 1 when the fill covers nearly the whole box (a label in its background's
// colour), 0 when no letters were found.
struct LabelReading {
    int letters = 0;
    double contrast = 0;
};
LabelReading ReadLabel(const RgbaPicture& p, Box b, const uint8_t fill[3]);

}  // namespace picture_measures
