#pragma once
// Which parts of the screen a new frame changes, from the previous frame's draw list
// and this one's. The software renderer keeps the last frame's pixels, so it redraws
// only these boxes: in a kitchen scene most items (walls, counters, dispensers) stand
// still while a few coins fly and patience bars shrink.
//
// Items are compared in order. A common run at the start and at the end is unchanged;
// in between, lists of equal length are compared item by item, otherwise every item
// there counts as changed (an item appeared, went away or changed places).
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/render/DrawList.h"

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, x1/y1 exclusive
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    long Area() const { return Empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    bool Overlaps(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    PixelBox United(const PixelBox& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    PixelBox Clipped(int w, int h) const { return {std::max(x0, 0), std::max(y0, 0), std::min(x1, w), std::min(y1, h)}; }
    bool operator==(const PixelBox&) const = default;
};

class FrameDiff {
public:
    // More boxes than this are merged into fewer, larger ones.
    static constexpr size_t kMaxBoxes = 12;
    // Past this share of the screen, redrawing everything is as cheap.
    static constexpr double kFullRedrawShare = 0.6;

    // Whether two items draw the same pixels (the object name and the ui flag do not show).
    static bool SameLook(const DrawItem& a, const DrawItem& b) {
        return a.kind == b.kind && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
               a.rotation == b.rotation && a.color == b.color && a.texture == b.texture &&
               a.textureOffset == b.textureOffset && a.text == b.text && a.align == b.align;
    }

    // The boxes to redraw, each clipped to the screen, overlapping ones merged; a
    // single screen-sized box when most of the screen changed. `bounds` hold every
    // item's drawn extent, index for index.
    static std::vector<PixelBox> Changed(const std::vector<DrawItem>& before, const std::vector<PixelBox>& beforeBounds,
                                         const std::vector<DrawItem>& after, const std::vector<PixelBox>& afterBounds,
                                         int screenW, int screenH) {
        std::vector<PixelBox> boxes;
        const size_t nb = before.size(), na = after.size();
        auto same = [&](size_t i, size_t j) {
            return SameLook(before[i], after[j]) && beforeBounds[i] == afterBounds[j];
        };
        size_t head = 0;
        while (head < nb && head < na && same(head, head)) ++head;
        size_t tail = 0;
        while (tail < nb - head && tail < na - head && same(nb - 1 - tail, na - 1 - tail)) ++tail;
        const size_t midB = nb - head - tail, midA = na - head - tail;
        for (size_t k = 0; k < std::max(midB, midA); ++k) {
            if (midB == midA && same(head + k, head + k)) continue;
            if (k < midB) Add(boxes, beforeBounds[head + k].Clipped(screenW, screenH));
            if (k < midA) Add(boxes, afterBounds[head + k].Clipped(screenW, screenH));
        }
        return Simplify(std::move(boxes), screenW, screenH);
    }

    // Merges overlapping boxes until none overlap, and the cheapest pairs (least
    // area added) while there are too many. Very many become their common box.
    static std::vector<PixelBox> Simplify(std::vector<PixelBox> boxes, int screenW, int screenH) {
        if (boxes.size() > 4 * kMaxBoxes) {
            PixelBox all;
            for (const PixelBox& b : boxes) all = all.United(b);
            boxes = {all};
        }
        for (;;) {
            if (MergeOneOverlap(boxes)) continue;
            if (boxes.size() <= kMaxBoxes) break;
            MergeCheapestPair(boxes);
        }
        long area = 0;
        for (const PixelBox& b : boxes) area += b.Area();
        if (area > kFullRedrawShare * screenW * screenH) return {PixelBox{0, 0, screenW, screenH}};
        return boxes;
    }

private:
    static bool MergeOneOverlap(std::vector<PixelBox>& boxes) {
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                if (boxes[i].Overlaps(boxes[j])) {
                    boxes[i] = boxes[i].United(boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<long>(j));
                    return true;
                }
        return false;
    }

    static void MergeCheapestPair(std::vector<PixelBox>& boxes) {
        size_t bi = 0, bj = 1;
        long best = -1;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                long added = boxes[i].United(boxes[j]).Area() - boxes[i].Area() - boxes[j].Area();
                if (best < 0 || added < best) best = added, bi = i, bj = j;
            }
        boxes[bi] = boxes[bi].United(boxes[bj]);
        boxes.erase(boxes.begin() + static_cast<long>(bj));
    }

    static void Add(std::vector<PixelBox>& boxes, const PixelBox& box) {
        if (!box.Empty()) boxes.push_back(box);
    }
};
