#include "common/PrefKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Save files from earlier versions hold these exact names, so the helpers
// must give plain decimal numbers: no padding, no separators.
TEST(PrefKeysTest, FamilyKeysAppendThePlainNumber) {
    struct Case {
        std::function<std::string(int)> compose;
        int number;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {PrefKeys::LevelKey, 1, "Level-1"},
        {PrefKeys::LevelKey, 10, "Level-10"},
        {PrefKeys::LevelKey, 0, "Level-0"},
        {PrefKeys::CareerProductKey, 3, "careerProduct_3"},
        {PrefKeys::CareerProductKey, 12, "careerProduct_12"},
        {PrefKeys::ShopItemKey, 0, "shopItem-0"},
        {PrefKeys::ShopItemKey, 105, "shopItem-105"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.compose(c.number), c.expected);
}

}  // namespace
