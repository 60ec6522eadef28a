#pragma once
// The rows of the screen that opaque, screen-wide items (walls, floors, a counter)
// hide entirely, so the clear colour cannot show there. A band of the backdrop in
// such rows looks the same whatever the clear colour is.
#include <algorithm>
#include <utility>
#include <vector>

class CoveredRows {
public:
    // Rows [top, bottom) are hidden.
    void Add(int top, int bottom) {
        if (bottom > top) spans_.emplace_back(top, bottom);
        merged_ = false;
    }

    // Whether every row in [top, bottom) is hidden.
    bool Covers(int top, int bottom) const {
        Merge();
        int covered = top;
        for (const auto& [from, to] : spans_) {
            if (from > covered) break;
            covered = std::max(covered, to);
            if (covered >= bottom) return true;
        }
        return covered >= bottom;
    }

private:
    // Sorted and joined, so Covers walks each span once.
    void Merge() const {
        if (merged_) return;
        merged_ = true;
        std::sort(spans_.begin(), spans_.end());
        std::vector<std::pair<int, int>> joined;
        for (const auto& span : spans_) {
            if (!joined.empty() && span.first <= joined.back().second)
                joined.back().second = std::max(joined.back().second, span.second);
            else joined.push_back(span);
        }
        spans_ = std::move(joined);
    }

    mutable std::vector<std::pair<int, int>> spans_;
    mutable bool merged_ = true;
};
