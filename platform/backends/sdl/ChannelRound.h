#pragma once
// Rounding for pixel maths, which rounds millions of values a frame. std::lround is
// a call into the maths library each time; for values that cannot be negative this
// gives the same integer (halves away from zero) inline: taking off the integer part
// of a float below 2^23 is exact, so the fraction is compared as it is.
inline int RoundNonNegative(float v) {
    const int whole = static_cast<int>(v);
    return whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0);
}
