/*
 * Decodes pixel bytes to linear light, weighs them into one luminance and compares two luminances
 * as a contrast, with an optional step through a colour-blindness matrix. The box measures clip
 * first, then gather one value per pixel that counts and take the median, so a few stray pixels
 * barely move the result.
 */
#include "tests/screenshots/PictureMeasures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace picture_measures {

namespace {
double Channel(int c) {
    const double v = c / 255.0;
    // Undoes the sRGB curve, a straight line near black and a power above: byte 10 (0.039) takes
    // the line, byte 11 (0.043) the power.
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
    // Each row sums to about 1, so greys hardly change, but saturated colours can leave 0..1: pure
    // blue gives red -0.228, clamped to 0.
    return {clamp(0.367322 * c.r + 0.860646 * c.g - 0.227968 * c.b),
            clamp(0.280085 * c.r + 0.672501 * c.g + 0.047413 * c.b),
            clamp(-0.011820 * c.r + 0.042940 * c.g + 0.968881 * c.b)};
}

Box Clip(const RgbaPicture& p, Box b) {
    // A box wholly outside the picture ends at or before its start, so callers must take zero or
    // negative sizes as empty.
    return {std::max(0, b.x0), std::max(0, b.y0), std::min(p.width, b.x1), std::min(p.height, b.y1)};
}

double MedianDeuteranopeLuminance(const RgbaPicture& p, Box b) {
    b = Clip(p, b);
    std::vector<double> l;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) l.push_back(Luminance(Deuteranopia(ToLinear(p.At(x, y)))));
    if (l.empty()) return 0;
    // With 4 values this picks index 2, the upper of the two middle ones.
    std::nth_element(l.begin(), l.begin() + l.size() / 2, l.end());
    return l[l.size() / 2];
}

}  // namespace picture_measures

namespace picture_measures {

namespace {
int Farthest(const uint8_t* px, const uint8_t fill[3]) {
    return std::max({std::abs(px[0] - fill[0]), std::abs(px[1] - fill[1]), std::abs(px[2] - fill[2])});
}
}  // namespace

LabelReading ReadLabel(const RgbaPicture& p, Box b, const uint8_t fill[3]) {
    b = Clip(p, b);
    const int w = b.x1 - b.x0, h = b.y1 - b.y0;
    if (w <= 0 || h <= 0) return {};
    // Letters: within a few steps of the fill in every channel (the software
    // renderer's blending and the picture's rounding stay inside that).
    std::vector<char> letter(static_cast<size_t>(w) * h, 0);
    LabelReading r;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x)
            if (Farthest(p.At(x, y), fill) <= 24) {
                letter[(y - b.y0) * w + (x - b.x0)] = 1;
                ++r.letters;
            }
    if (r.letters == 0) return r;
    // In a 10 by 10 box, 90 matching pixels end here.
    if (r.letters > w * h * 0.85) {
        r.contrast = 1;
        return r;
    }
    const double fillLum = Luminance(ToLinear(fill));
    std::vector<double> ring;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            if (letter[(y - b.y0) * w + (x - b.x0)]) continue;
            bool close = false;
            for (int dy = -3; dy <= 3 && !close; ++dy)
                for (int dx = -3; dx <= 3 && !close; ++dx) {
                    const int cx = x + dx - b.x0, cy = y + dy - b.y0;
                    // The bounds tests must precede the lookup, since the offsets step outside the
                    // box.
                    close = cx >= 0 && cy >= 0 && cx < w && cy < h && letter[cy * w + cx];
                }
            if (close) ring.push_back(Contrast(fillLum, Luminance(p.At(x, y))));
        }
    if (ring.empty()) return r;
    std::nth_element(ring.begin(), ring.begin() + ring.size() / 2, ring.end());
    r.contrast = ring[ring.size() / 2];
    return r;
}

}  // namespace picture_measures
