#include "platform/backends/sdl/CoveredRows.h"

#include <gtest/gtest.h>

namespace {

// A wall over rows 0-700 and a floor over 700-1800 meeting exactly, with a counter
// overlapping both, and a gap at 1800-1850 under the floor.
TEST(CoveredRowsTest, RowsAreCoveredOnlyWithoutAGap) {
    CoveredRows rows;
    rows.Add(700, 1800);
    rows.Add(0, 700);
    rows.Add(640, 880);
    rows.Add(1850, 1900);
    rows.Add(500, 500);  // an empty span hides nothing
    struct Case {
        int top, bottom;
        bool covered;
    };
    const Case cases[] = {{0, 1800, true},     {0, 128, true},      {640, 768, true},   {1792, 1800, true},
                          {1792, 1801, false}, {1800, 1850, false}, {1850, 1900, true}, {1849, 1900, false},
                          {-1, 128, false},    {0, 1900, false}};
    for (const Case& c : cases) EXPECT_EQ(rows.Covers(c.top, c.bottom), c.covered) << c.top << "-" << c.bottom;
    EXPECT_FALSE(CoveredRows().Covers(0, 1));
}

}  // namespace
