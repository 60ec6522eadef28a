#pragma once
// Which items the backdrop shows: a picture of the still part of the scene, drawn once
// and then copied wherever those items would be drawn again. The software renderer
// pays for every layer of every pixel (the wall, its glow, the counter, the shadows on
// the floor), so a full redraw, or a changed box over a busy corner, then costs a copy
// plus the items that move.
//
// An item has settled once it has looked the same for kSettleFrames frames, so a
// customer who bobs now and then is left out instead of having the backdrop redrawn
// each time. The screen is cut into bands of rows, each with its own share of the
// backdrop: in a band, a settled item goes under (into the backdrop) unless it overlaps
// an earlier item left over it there (the counter's top edge over the customers behind
// it). So at every pixel the items under come before all the items over, and the
// backdrop followed by the items over, each in order, gives the same pixels as the
// whole list in order. Bands keep a customer's bobbing from pulling the whole counter
// out of the backdrop, and a band whose items changed is all that is drawn anew.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/backends/sdl/FrameDiff.h"

// One band of the screen and the items reaching into it, by index, in drawing order.
struct BackdropBand {
    PixelBox box;
    std::vector<int> under;  // shown by the backdrop
    std::vector<int> over;   // drawn on top of it every time
};

class BackdropPlan {
public:
    static constexpr int kSettleFrames = 30;
    // Rows per band. Thinner bands leave less out around an item that moves, but an
    // item reaching into several bands is drawn once for each; full-width bands copy
    // whole rows and keep a wide item (the counter) to one draw per band.
    static constexpr int kBandHeight = 128;

    // How many frames each item has looked the same, counting this one, from which
    // earlier item each continues (FrameDiff::Matches, -1 for none) and their counts.
    static std::vector<int> Ages(const std::vector<int>& matches, const std::vector<int>& previousAges) {
        std::vector<int> ages(matches.size(), 1);
        for (size_t i = 0; i < matches.size(); ++i) {
            const int m = matches[i];
            if (m >= 0 && static_cast<size_t>(m) < previousAges.size())
                ages[i] = std::min(previousAges[static_cast<size_t>(m)] + 1, kSettleFrames);
        }
        return ages;
    }

    // The screen's bands, top to bottom, with the items under and over the backdrop in each.
    static std::vector<BackdropBand> Bands(const std::vector<int>& ages, const std::vector<PixelBox>& bounds,
                                           int screenW, int screenH) {
        std::vector<BackdropBand> bands;
        for (int y = 0; y < screenH; y += kBandHeight)
            bands.push_back({PixelBox{0, y, screenW, std::min(screenH, y + kBandHeight)}, {}, {}});
        for (size_t i = 0; i < bounds.size(); ++i) {
            const PixelBox b = bounds[i].Clipped(screenW, screenH);
            if (b.Empty()) continue;
            for (int r = b.y0 / kBandHeight; r <= (b.y1 - 1) / kBandHeight; ++r)
                Sort(bands[static_cast<size_t>(r)], static_cast<int>(i), ages[i], bounds);
        }
        return bands;
    }

private:
    static void Sort(BackdropBand& band, int item, int age, const std::vector<PixelBox>& bounds) {
        const PixelBox mine = bounds[static_cast<size_t>(item)].Intersected(band.box);
        const bool blocked = std::any_of(band.over.begin(), band.over.end(), [&](int other) {
            return bounds[static_cast<size_t>(other)].Intersected(band.box).Overlaps(mine);
        });
        (age >= kSettleFrames && !blocked ? band.under : band.over).push_back(item);
    }
};
