#include "tests/screenshots/PictureMeasures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace picture_measures {

namespace {
double Channel(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
}  // namespace

Linear ToLinear(const uint8_t* px) { return {Channel(px[0]), Channel(px[1]), Channel(px[2])}; }
double Luminance(const Linear& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }
double Luminance(const uint8_t* px) { return Luminance(ToLinear(px)); }
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

Linear Deuteranopia(const Linear& c) {
    // Full deuteranopia, the usual physiological model's matrix for linear RGB.
    auto clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return {clamp(0.367322 * c.r + 0.860646 * c.g - 0.227968 * c.b),
            clamp(0.280085 * c.r + 0.672501 * c.g + 0.047413 * c.b),
            clamp(-0.011820 * c.r + 0.042940 * c.g + 0.968881 * c.b)};
}

Box Clip(const RgbaPicture& p, Box b) {
    return {std::max(0, b.x0), std::max(0, b.y0), std::min(p.width, b.x1), std::min(p.height, b.y1)};
}

double MedianDeuteranopeLuminance(const RgbaPicture& p, Box b) {
    b = Clip(p, b);
    std::vector<double> l;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) l.push_back(Luminance(Deuteranopia(ToLinear(p.At(x, y)))));
    if (l.empty()) return 0;
    std::nth_element(l.begin(), l.begin() + l.size() / 2, l.end());
    return l[l.size() / 2];
}

}  // namespace picture_measures
