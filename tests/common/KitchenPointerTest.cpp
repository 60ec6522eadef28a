/*
 * Runs the smallest-entry search over fixed lists and checks the value it returns in x and the
 * index in y. The search starts from 1000000 with index -1, and only a strictly smaller entry
 * replaces that pair. An empty list, or one with nothing below the start value, therefore gives
 * the start pair back, and the first of several equal entries keeps its place.
 */
#include "common/KitchenPointer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct MinCase {
    const char* what;
    std::vector<float> entries;
    float min;
    int index;
};

class FindMinInArrayTest : public testing::TestWithParam<MinCase> {};

TEST_P(FindMinInArrayTest, GivesTheSmallestEntryAndItsIndex) {
    const MinCase& c = GetParam();
    Vector2 found = KitchenPointer::FindMinInArray(c.entries);
    EXPECT_EQ(found.x, c.min);
    EXPECT_EQ(static_cast<int>(found.y), c.index);
}

void PrintTo(const MinCase& c, std::ostream* out) {
    out->precision(7);  // enough to tell 999999.9 from the start value
    *out << "{";
    for (size_t i = 0; i < c.entries.size(); ++i) *out << (i ? ", " : "") << c.entries[i];
    *out << "} gives " << c.min << " at " << c.index;
}

INSTANTIATE_TEST_SUITE_P(Cases, FindMinInArrayTest,
                         testing::Values(MinCase{"empty", {}, 1000000.0f, -1}, MinCase{"single", {2.5f}, 2.5f, 0},
                                         MinCase{"smallest in the middle", {3, 0.75f, 2}, 0.75f, 1},
                                         MinCase{"equal entries: the first wins", {1.5f, 0.9f, 0.9f}, 0.9f, 1},
                                         MinCase{"all at the start value", {1000000.0f, 1000000.0f}, 1000000.0f, -1},
                                         MinCase{"all beyond the start value", {2e6f, 3e6f}, 1000000.0f, -1},
                                         MinCase{"just below the start value", {2e6f, 999999.9f}, 999999.9f, 1}),
                         [](const testing::TestParamInfo<MinCase>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so "equal
                             // entries: the first wins" becomes "equal_entries__the_first_wins".
                             for (const char* p = info.param.what; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

}  // namespace
