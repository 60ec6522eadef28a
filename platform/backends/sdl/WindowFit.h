#pragma once
// The window's size on a desktop: portrait like a phone (3:5), as large as the
// display's usable area fits (leaving room for the title bar and panels), and never
// smaller than a size that keeps the labels readable at the display's scale.
#include <algorithm>
#include <cmath>

struct WindowSize {
    int width = 0, height = 0;
};

struct WindowFit {
    static constexpr float kAspect = 3.0f / 5.0f;  // width over height
    static constexpr float kUsedShare = 0.92f;     // of the usable height; the rest is the title bar
    static constexpr int kMinWidth = 360, kMinHeight = 600;  // points at a scale of 1: the smallest phone

    // `usableW` x `usableH`: the display's area free of panels, in window units;
    // `scale`: how many window units make one point there (2 on a desktop at 200 %).
    static WindowSize Default(int usableW, int usableH, float scale) {
        const WindowSize least = Minimum(scale);
        int height = static_cast<int>(std::floor(usableH * kUsedShare));
        int width = static_cast<int>(std::floor(height * kAspect));
        if (width > usableW) {
            width = usableW;
            height = static_cast<int>(std::floor(width / kAspect));
        }
        return {std::max(width, least.width), std::max(height, least.height)};
    }

    static WindowSize Minimum(float scale) {
        const float s = std::clamp(scale, 1.0f, 4.0f);
        return {static_cast<int>(std::lround(kMinWidth * s)), static_cast<int>(std::lround(kMinHeight * s))};
    }
};
