#pragma once
// Draws the game's frames on the page's canvas: each draw item becomes a row of
// numbers the page turns into Canvas 2D calls (shapes, images, text and colour
// emoji in the browser's fonts, cached in offscreen canvases there). A frame equal
// to the one on the canvas is not drawn again.
#include <vector>

#include "platform/backends/web/WebStrings.h"
#include "platform/core/DrawList.h"

class WebCanvas {
public:
    // The numbers of one item, in the order the page reads them.
    static constexpr int kFloats = 16;

    // Draws `list` unless the canvas already shows it; true when it drew.
    bool Present(const DrawList& list);
    // The canvas lost its pixels (it was resized): the next Present draws.
    void Invalidate() { shown_ = false; }

private:
    void Encode(const DrawItem& item, float* out);

    WebStrings strings_;
    std::vector<float> rows_;
    DrawList last_;
    bool shown_ = false;
};
