// Following an empty handle stops the game with a message naming the handle,
// instead of reading whatever memory the pointer held.
#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace {

struct Marker : Behaviour {
    int count = 0;
};

class RefTest : public ::testing::Test {
protected:
    RefTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    World world;
};

TEST_F(RefTest, FollowingAHandleThatWasNeverSetStops) {
    Ref<GameObject> never;
    EXPECT_DEATH(*never, "Ref<GameObject> followed while empty: it was never set");
    EXPECT_DEATH(never->name(), "Ref<GameObject> followed while empty: it was never set");
}

TEST_F(RefTest, FollowingAHandleWhoseObjectIsGoneStops) {
    GameObject* doomed = GameObject::Create("Doomed");
    Ref<GameObject> object = doomed;
    Ref<Marker> part = doomed->AddComponent<Marker>();
    EXPECT_EQ(object->name(), "Doomed");
    world.DestroyNow(doomed);
    EXPECT_DEATH(*object, "Ref<GameObject> followed while empty: its object \\(id [0-9.]+\\) has been destroyed");
    EXPECT_DEATH(part->count++, "Ref<.*Marker> followed while empty: its object .* has been destroyed");
}

}  // namespace
