// The countdown shown at the start of a free-play or career game: it is gone
// from the scene, not merely hidden, once the start delay is over.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "tests/support/GameHarness.h"

namespace {

// Any object of the world named `name`, shown or hidden.
GameObject* AnyNamed(const std::string& name) {
    for (GameObject* o : World::Current().AllObjects())
        if (o->name() == name && !o->IsTemplate() && !o->IsDestroyed()) return o;
    return nullptr;
}

TEST(StartDelayTest, TheCountdownIsDestroyedWhenTheDelayEnds) {
    GameHarness h;
    h.Load("Game");
    Ref<GameObject> countdown = h.Find("Countdown");
    ASSERT_TRUE(countdown);
    h.Seconds(4.4f);
    EXPECT_TRUE(countdown) << "gone before the 4.5 s delay";
    h.Seconds(0.2f);
    EXPECT_FALSE(countdown) << "the countdown must leave the scene, not just hide";
    EXPECT_EQ(AnyNamed("Countdown"), nullptr);
}

}  // namespace
