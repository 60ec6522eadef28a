#pragma once
// Which parts of the screen a new frame changes, from the previous frame's draw list
// and this one's. The software renderer keeps the last frame's pixels, so it redraws
// only these boxes: in a kitchen scene most items (walls, counters, dispensers) stand
// still while a few coins fly and patience bars shrink.
//
// Items are compared in order. A common run at the start and at the end is unchanged;
// in between, lists of equal length are compared item by item, otherwise each item is
// looked for, in order, among the earlier list's (an item appeared or went away).
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DrawList.h"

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
    PixelBox Clipped(int w, int h) const { return Intersected({0, 0, w, h}); }
    PixelBox Intersected(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool operator==(const PixelBox&) const = default;
};

class FrameDiff {
public:
    // More boxes than this are merged into fewer, larger ones.
    static constexpr size_t kMaxBoxes = 12;
    // How far Matches looks for an item's earlier self past items that appeared or went away.
    static constexpr size_t kLookAhead = 64;
    // Past this share of the screen, redrawing everything is as cheap.
    static constexpr double kFullRedrawShare = 0.6;

    static bool SameLook(const DrawItem& a, const DrawItem& b) { return ::SameLook(a, b); }

    static bool SameFrame(const DrawList& a, const DrawList& b) { return ::SameFrame(a, b); }

    // A fingerprint of what SameLook compares: items that look the same hash the same.
    static uint64_t LookHash(const DrawItem& item) {
        uint64_t h = 0;
        MixHash(h, static_cast<uint64_t>(item.kind));
        MixHash(h, static_cast<uint64_t>(item.align));
        for (float f : {item.x, item.y, item.width, item.height, item.rotation, item.color.r, item.color.g,
                        item.color.b, item.color.a, item.textureOffset.x, item.textureOffset.y})
            MixHash(h, std::bit_cast<uint32_t>(f));
        MixHash(h, std::hash<std::string>{}(item.texture));
        MixHash(h, std::hash<std::string>{}(item.text));
        return h;
    }

    // Folds `value` into the fingerprint `h`, so that order matters.
    static void MixHash(uint64_t& h, uint64_t value) { h ^= value + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

    // For each item of `after`, the index of the item of `before` it shows unchanged,
    // or -1 for an item that is new, moved or restyled. Matched items keep their order,
    // so any pixel that only matched items cover looks the same as before. `bounds`
    // hold every item's drawn extent, index for index.
    static std::vector<int> Matches(const std::vector<DrawItem>& before, const std::vector<PixelBox>& beforeBounds,
                                    const std::vector<DrawItem>& after, const std::vector<PixelBox>& afterBounds) {
        const size_t nb = before.size(), na = after.size();
        auto same = [&](size_t i, size_t j) {
            return beforeBounds[i] == afterBounds[j] && SameLook(before[i], after[j]);
        };
        std::vector<int> match(na, -1);
        size_t head = 0;
        for (; head < nb && head < na && same(head, head); ++head) match[head] = static_cast<int>(head);
        size_t tail = 0;
        for (; tail < nb - head && tail < na - head && same(nb - 1 - tail, na - 1 - tail); ++tail)
            match[na - 1 - tail] = static_cast<int>(nb - 1 - tail);
        if (nb == na) {
            for (size_t k = head; k < na - tail; ++k)
                if (same(k, k)) match[k] = static_cast<int>(k);
            return match;
        }
        // Items appeared or went away in between (a customer arrived with an order):
        // each later item is matched to the next earlier one that looks the same.
        size_t next = head;
        for (size_t k = head; k < na - tail; ++k)
            for (size_t i = next; i < nb - tail && i < next + kLookAhead; ++i)
                if (same(i, k)) {
                    match[k] = static_cast<int>(i);
                    next = i + 1;
                    break;
                }
        return match;
    }

    // The boxes to redraw, each clipped to the screen, overlapping ones merged; a
    // single screen-sized box when most of the screen changed: where every item
    // without a match was and is.
    static std::vector<PixelBox> Changed(const std::vector<DrawItem>& before, const std::vector<PixelBox>& beforeBounds,
                                         const std::vector<DrawItem>& after, const std::vector<PixelBox>& afterBounds,
                                         int screenW, int screenH) {
        const std::vector<int> match = Matches(before, beforeBounds, after, afterBounds);
        std::vector<bool> kept(before.size(), false);
        for (int m : match)
            if (m >= 0) kept[static_cast<size_t>(m)] = true;
        std::vector<PixelBox> boxes;
        for (size_t k = 0; k < std::max(before.size(), after.size()); ++k) {
            if (k < before.size() && !kept[k]) Add(boxes, beforeBounds[k].Clipped(screenW, screenH));
            if (k < after.size() && match[k] < 0) Add(boxes, afterBounds[k].Clipped(screenW, screenH));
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
