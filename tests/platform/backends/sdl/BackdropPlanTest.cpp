#include "platform/backends/sdl/BackdropPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kSettled = BackdropPlan::kSettleFrames;
constexpr int kBand = BackdropPlan::kBandHeight;

TEST(BackdropPlanTest, AnItemSettlesAfterLookingTheSameLongEnough) {
    // Item 0 continues itself every frame, item 1 is new (or restyled) every frame.
    std::vector<int> ages;
    for (int frame = 0; frame < kSettled + 5; ++frame) {
        ages = BackdropPlan::Ages({0, -1}, ages);
        EXPECT_EQ(ages[0], std::min(frame + 1, kSettled));
        EXPECT_EQ(ages[1], 1);
    }
    // Counts follow the items when others appear before them, and start again for a
    // match that points nowhere.
    EXPECT_EQ(BackdropPlan::Ages({-1, 1, 0, 7}, {4, 9}), (std::vector<int>{1, 10, 5, 1}));
}

TEST(BackdropPlanTest, SettledItemsGoUnderUnlessAnEarlierMovingItemOverlapsThemInTheBand) {
    const int screenW = 100, screenH = 3 * kBand - 28;
    const std::vector<PixelBox> bounds = {
        {0, 0, 100, screenH},                  // 0 wall, settled
        {10, kBand - 40, 40, kBand + 20},      // 1 customer who bobs, in bands 0 and 1
        {0, kBand + 10, 100, 2 * kBand + 50},  // 2 counter over the customer's feet, settled
        {50, kBand + 60, 90, 2 * kBand + 20},  // 3 sign on the counter, settled
        {60, 10, 90, 40},                      // 4 lamp beside the customer, settled
    };
    const std::vector<int> ages = {kSettled, 3, kSettled, kSettled, kSettled};
    const std::vector<BackdropBand> bands = BackdropPlan::Bands(ages, bounds, screenW, screenH);
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].box, (PixelBox{0, 0, screenW, kBand}));
    EXPECT_EQ(bands[2].box, (PixelBox{0, 2 * kBand, screenW, screenH}));  // the last band is cut short

    EXPECT_EQ(bands[0].under, (std::vector<int>{0, 4}));  // the lamp does not touch the customer
    EXPECT_EQ(bands[0].over, (std::vector<int>{1}));
    // Where the counter covers the customer, it and the sign on it are drawn over every time...
    EXPECT_EQ(bands[1].under, (std::vector<int>{0}));
    EXPECT_EQ(bands[1].over, (std::vector<int>{1, 2, 3}));
    // ...but further down they stay in the backdrop.
    EXPECT_EQ(bands[2].under, (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(bands[2].over.empty());
}

TEST(BackdropPlanTest, ItemsThatDrawNothingOnScreenAreInNoBand) {
    const std::vector<PixelBox> bounds = {{}, {-50, -50, -10, -10}, {0, 0, 10, 10}};
    const std::vector<BackdropBand> bands = BackdropPlan::Bands({1, 1, kSettled}, bounds, 100, kBand);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].under, (std::vector<int>{2}));  // nothing invisible holds it out
    EXPECT_TRUE(bands[0].over.empty());
}

// Each pixel folds the items covering it in drawing order into a number that tells
// any other order apart; the backdrop followed by the items over it must give the
// same number as the whole list.
TEST(BackdropPlanTest, TheBackdropThenTheItemsOverItGiveTheWholeListsPixels) {
    constexpr int kW = 32, kH = 2 * kBand + 40;
    std::mt19937 rng(7);
    for (int scene = 0; scene < 12; ++scene) {
        std::vector<PixelBox> bounds;
        std::vector<int> ages;
        for (int i = 0; i < 30; ++i) {
            const int x0 = static_cast<int>(rng() % kW) - 8, y0 = static_cast<int>(rng() % kH) - 8;
            const int w = 1 + static_cast<int>(rng() % 30), h = 1 + static_cast<int>(rng() % (kBand + 60));
            bounds.push_back({x0, y0, x0 + w, y0 + h});
            ages.push_back(rng() % 3 == 0 ? 1 : kSettled);
        }
        const std::vector<BackdropBand> bands = BackdropPlan::Bands(ages, bounds, kW, kH);
        auto covers = [&](int i, int x, int y) {
            const PixelBox& b = bounds[static_cast<size_t>(i)];
            return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
        };
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                uint32_t whole = 0, layered = 0;
                for (int i = 0; i < static_cast<int>(bounds.size()); ++i)
                    if (covers(i, x, y)) whole = whole * 31 + static_cast<uint32_t>(i + 1);
                const BackdropBand& band = bands[static_cast<size_t>(y / kBand)];
                for (const std::vector<int>* part : {&band.under, &band.over})
                    for (int i : *part)
                        if (covers(i, x, y)) layered = layered * 31 + static_cast<uint32_t>(i + 1);
                ASSERT_EQ(layered, whole) << "scene " << scene << " at " << x << "," << y;
            }
    }
}

}  // namespace
