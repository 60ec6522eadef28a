#include "platform/backends/sdl/LruCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Values that count their live copies, standing in for textures the cache must release.
struct Counted {
    std::shared_ptr<int> live;
    explicit Counted(std::shared_ptr<int> counter) : live(std::move(counter)) { ++*live; }
    Counted(Counted&& o) noexcept : live(std::move(o.live)) {}
    Counted& operator=(Counted&&) = delete;
    ~Counted() {
        if (live) --*live;
    }
};

TEST(LruCacheTest, TrimsOldestFirstButNeverWhatThisFrameUsed) {
    LruCache<int> cache(100);
    cache.Insert("a", 1, 40);
    cache.Insert("b", 2, 40);
    cache.EndFrame();
    cache.Insert("c", 3, 40);             // over budget, but "a" and "b" wait for the frame's end
    ASSERT_NE(cache.Find("a"), nullptr);  // used again now: "b" is the oldest
    cache.EndFrame();
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_NE(cache.Find("c"), nullptr);
    EXPECT_EQ(cache.Bytes(), 80u);

    // A frame that needs more than the budget keeps all of it.
    cache.Insert("d", 4, 90);
    cache.EndFrame();
    EXPECT_EQ(cache.Count(), 3u);
    EXPECT_EQ(cache.Bytes(), 170u);
    // The next frame, unused entries go until it fits.
    cache.Find("d");
    cache.EndFrame();
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(*cache.Find("d"), 4);
}

// The screen shrank: a smaller budget trims at the end of the frame, but never
// what that frame drew; a larger one lets entries stay.
TEST(LruCacheTest, ANewBudgetTakesEffectAtTheFrameEnd) {
    LruCache<int> cache(100);
    cache.Insert("a", 1, 40);
    cache.Insert("b", 2, 40);
    cache.EndFrame();
    cache.Find("b");
    cache.SetBudget(40);
    EXPECT_EQ(cache.Budget(), 40u);
    EXPECT_EQ(cache.Count(), 2u) << "nothing goes before the frame ends";
    cache.EndFrame();
    EXPECT_EQ(cache.Find("a"), nullptr);
    EXPECT_NE(cache.Find("b"), nullptr);
    EXPECT_EQ(cache.Bytes(), 40u) << "exactly the budget stays";

    cache.SetBudget(200);
    cache.Insert("c", 3, 80);
    cache.Insert("d", 4, 80);
    cache.EndFrame();
    cache.EndFrame();
    EXPECT_EQ(cache.Count(), 3u);
    EXPECT_EQ(cache.Bytes(), 200u);
}

TEST(LruCacheTest, ReplacingAKeyReleasesTheOldValueAndItsBytes) {
    auto live = std::make_shared<int>(0);
    {
        LruCache<Counted> cache(1000);
        cache.Insert("k", Counted(live), 300);
        cache.Insert("k", Counted(live), 200);
        EXPECT_EQ(*live, 1);
        EXPECT_EQ(cache.Bytes(), 200u);
        EXPECT_EQ(cache.Count(), 1u);
        cache.Insert("other", Counted(live), 10);
        cache.Clear();
        EXPECT_EQ(*live, 0);
        EXPECT_EQ(cache.Bytes(), 0u);
        cache.Insert("again", Counted(live), 10);
    }
    EXPECT_EQ(*live, 0);
}

}  // namespace
