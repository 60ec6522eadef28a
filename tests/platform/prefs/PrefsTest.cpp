/*
 * Checks that the static Prefs calls reach whichever store is in use: the built-in one at first, a
 * store handed to Use after that, and the built-in one again after Use(nullptr).
 */
#include "platform/prefs/Prefs.h"

#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPrefStore.h"

#include <gtest/gtest.h>

namespace {

// Each test has an Engine of its own, and so its own built-in store.
class PrefsTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(PrefsTest, WorksWithoutAStoreBeingSet) {
    Prefs::SetInt("PrefsTest-money", 12);
    Prefs::SetFloat("PrefsTest-seconds", 3.5f);
    Prefs::SetString("PrefsTest-mode", "CAREER");
    EXPECT_EQ(Prefs::GetInt("PrefsTest-money"), 12);
    EXPECT_EQ(Prefs::GetFloat("PrefsTest-seconds"), 3.5f);
    EXPECT_EQ(Prefs::GetString("PrefsTest-mode"), "CAREER");
    EXPECT_TRUE(Prefs::HasKey("PrefsTest-money"));
    EXPECT_EQ(Prefs::GetInt("PrefsTest-absent", -1), -1);
}

TEST_F(PrefsTest, CallsGoToTheStoreInUseAndNowhereElse) {
    MemoryPrefStore game;
    game.SetInt("PlayerMoney", 100);
    Prefs::Use(&game);
    // Compares addresses, so the facade must work on the caller's own object, which therefore has
    // to outlive its use.
    EXPECT_EQ(&Prefs::Store(), &game);
    EXPECT_EQ(Prefs::GetInt("PlayerMoney"), 100);

    Prefs::SetString("gameMode", "FREEPLAY");
    Prefs::SetFloat("Level-2", 40.0f);
    EXPECT_EQ(game.GetString("gameMode"), "FREEPLAY");
    EXPECT_EQ(game.GetFloat("Level-2"), 40.0f);
    // The facade keeps the stores' type rule rather than converting.
    EXPECT_EQ(Prefs::GetInt("Level-2", -1), -1);

    // Must come before the local store is destroyed at the end of the test, while the fixture's
    // engine still exists.
    Prefs::Use(nullptr);
    EXPECT_NE(&Prefs::Store(), &game);
    // Shows that the earlier write went to one store only.
    EXPECT_FALSE(Prefs::HasKey("gameMode"));
}

}  // namespace
