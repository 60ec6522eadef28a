// The career map as a player meets it: locks and stars from the store, one
// level chosen per visit, and the level written for the game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "customers/ProductManager.h"
#include "menus/MissionButtonController.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene_io/Templates.h"
#include "serving/SideRequestMover.h"
#include "tests/support/GameScene.h"
#include "tests/support/MenuScreens.h"

namespace {
using namespace menu_screens;

// Drives the career map through simulated taps and checks what it shows and stores. Each test
// reaches the map through OpenMap, after putting any progress it needs into Prefs, then reads the
// buttons through Level and StarsShown or taps one and reads Prefs back. Opening the map again
// restarts the application on the same GameScene, and values already stored are expected to last
// through that. The final test taps no level; it weighs the levels' own data against the prices in
// the templates.
std::string Button(int level) { return "MissionButton-" + std::to_string(level); }

// Looks the button up by name on each call, so it finds the one on the map now open. Gives null
// when there is no such button; most callers here use the result unchecked.
MissionButtonController* Level(int level) {
    GameObject* o = GameObject::Find(Button(level));
    return o ? o->GetComponent<MissionButtonController>() : nullptr;
}

// The star sprite a level button shows, by its index among the four.
int StarsShown(int level) {
    // The sprite is recognised by its texture: index 0 is no stars, 3 is three stars, and -1 means
    // the texture is none of the listed ones.
    MissionButtonController* b = Level(level);
    for (size_t i = 0; i < b->availableMissionStars.size(); ++i)
        if (b->missionStarsUI->sprite.texture == b->availableMissionStars[i].texture) return static_cast<int>(i);
    return -1;
}

// The ASSERT returns from this helper only, so a test whose map failed to open still runs on.
void OpenMap(GameScene& h) {
    StartApplication(h);
    ClickAndWait(h, "Button-LoadCareerMode");
    h.Frames(1);
    ASSERT_EQ(ActiveScene(), "LevelSelection");
}

// Every key written, in order, on top of a memory store.
class WriteOrder : public PrefStore {
public:
    int GetInt(const std::string& k, int f) const override { return inner.GetInt(k, f); }
    float GetFloat(const std::string& k, float f) const override { return inner.GetFloat(k, f); }
    std::string GetString(const std::string& k, const std::string& f) const override { return inner.GetString(k, f); }
    bool HasKey(const std::string& k) const override { return inner.HasKey(k); }
    // The setters note the key before passing the value on, so a key written twice is listed
    // twice. Reads are passed on without a note.
    void SetInt(const std::string& k, int v) override { keys.push_back(k), inner.SetInt(k, v); }
    void SetFloat(const std::string& k, float v) override { keys.push_back(k), inner.SetFloat(k, v); }
    void SetString(const std::string& k, const std::string& v) override { keys.push_back(k), inner.SetString(k, v); }
    std::map<std::string, PrefValue> All() const override { return inner.All(); }
    // Holds the real values, so code that reads back what it wrote behaves as with a plain memory
    // store.
    MemoryPrefStore inner;
    std::vector<std::string> keys;
};

// The stored number is the last level passed, and the one after it is open too: 3 opens levels 1
// to 4 and locks 5 to 12.
TEST(CareerMapTest, ProgressUnlocksTheLevelsUpToTheNextOne) {
    GameScene h;
    Prefs::SetInt(PrefKeys::kUserLevelAdvance, 3);
    OpenMap(h);
    for (int level = 1; level <= 12; ++level) {
        const bool open = level <= 4;
        EXPECT_EQ(Interactable(Button(level)), open) << "level " << level;
        EXPECT_EQ(Level(level)->missionNameUI->text == "Locked", !open) << "level " << level;
        if (!open) EXPECT_EQ(StarsShown(level), 0);
    }
    // A locked level keeps its number and loses only its name, which "Locked" replaces.
    EXPECT_EQ(Level(5)->missionNumberUI->text, "Mission 5");
    EXPECT_EQ(Level(1)->missionNameUI->text, Level(1)->missionName);
}

// The bounds are strict: 60.5 s to spare earns three stars but 60 only two, 30 only one and 0
// none. A negative spare stands for a saved time over the limit.
struct StarCase {
    float spare;  // seconds left at the best win; what is saved is the limit minus this
    int stars;
};

class Stars : public ::testing::TestWithParam<StarCase> {};

// The map is opened twice: first to read the level's time limit, from which the saved time is
// worked out, then again so that the buttons are set up from that saved time.
TEST_P(Stars, ComeFromTheSavedWinningTime) {
    GameScene h;
    Prefs::SetInt(PrefKeys::kUserLevelAdvance, 1);
    OpenMap(h);
    const int limit = Level(2)->missionTime;
    Prefs::SetFloat(PrefKeys::LevelKey(2), static_cast<float>(limit) - GetParam().spare);
    OpenMap(h);
    EXPECT_EQ(StarsShown(2), GetParam().stars);
    // Level 1 counts as passed by the progress number, yet without a saved time of its own it
    // shows no stars.
    EXPECT_EQ(StarsShown(1), 0) << "never won";
}

INSTANTIATE_TEST_SUITE_P(Times, Stars,
                         ::testing::Values(StarCase{60.5f, 3}, StarCase{60, 2}, StarCase{30.5f, 2}, StarCase{30, 1},
                                           StarCase{0.5f, 1}, StarCase{0, 0}, StarCase{-5, 0}));

// The recording store goes in before the map opens, and its list is cleared just before the tap so
// that only the tap's own writes are compared.
TEST(CareerMapTest, ALevelWritesItselfInOrderAndStartsTheGameHalfASecondLater) {
    GameScene h;
    WriteOrder store;
    Prefs::Use(&store);
    OpenMap(h);
    store.keys.clear();
    const int clicks = h.TimesPlayed(0);
    h.Click(Button(1));
    EXPECT_EQ(h.TimesPlayed(0), clicks + 1);
    const MissionButtonController* level = Level(1);
    std::vector<std::string> expected = {"gameMode",           "careerLevelID",       "careerPrize",
                                         "careerGoalBallance", "careerAvailableTime", "availableProducts"};
    // One key per dish, counted from 0, so a level with three dishes writes careerProduct_0 to
    // careerProduct_2. The whole list is compared, so an extra, missing or repeated write fails as
    // well as a wrong order.
    for (size_t slot = 0; slot < level->availableProductsInMission.size(); ++slot)
        expected.push_back("careerProduct_" + std::to_string(slot));
    expected.push_back("canUseCandy");
    expected.push_back("levelLocation");
    EXPECT_EQ(store.keys, expected);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kCareerLevelId), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kCareerGoalBallance), level->missionTarget);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CareerProductKey(0)), level->availableProductsInMission[0]);

    // The two waits stand on either side of the half second: 0.45 s is too early, 0.55 s is past
    // it. The level pointer is not used from here on, since the map is about to go.
    h.Seconds(0.45f);
    EXPECT_EQ(ActiveScene(), "LevelSelection");
    h.Seconds(0.1f);
    EXPECT_EQ(ActiveScene(), "Game");
    // Prefs holds the address of a local store, so it must let go before the test ends. An ASSERT
    // added above would return early and skip this.
    Prefs::Use(nullptr);
}

// Progress 5 leaves both levels open, so the second tap is refused for coming second and not for a
// lock. The snapshot is taken after the first tap, whose writes are expected.
TEST(CareerMapTest, ASecondTapBeforeTheGameOpensDoesNothing) {
    GameScene h;
    Prefs::SetInt(PrefKeys::kUserLevelAdvance, 5);
    OpenMap(h);
    h.Click(Button(2));
    const auto written = h.prefs().All();
    const int clicks = h.TimesPlayed(0);
    h.Click(Button(3));
    EXPECT_EQ(h.TimesPlayed(0), clicks) << "no sound";
    EXPECT_EQ(h.prefs().All(), written) << "no writes";
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kCareerLevelId), 2);
}

// Only the slots a level needs are overwritten. After five dishes and then three, slot 4 still
// holds the old dish, so the stored count must decide how many slots are read.
TEST(CareerMapTest, AShorterLevelLeavesTheSlotsOfALongerOneAlone) {
    GameScene h;
    Prefs::SetInt(PrefKeys::kUserLevelAdvance, 11);
    OpenMap(h);
    // The levels with the longest and the shortest dish lists on the map.
    int longest = 1, shortest = 1;
    // Strict comparisons keep the lowest id among levels of equal length.
    for (int id = 2; id <= 12; ++id) {
        const size_t dishes = Level(id)->availableProductsInMission.size();
        if (dishes > Level(longest)->availableProductsInMission.size()) longest = id;
        if (dishes < Level(shortest)->availableProductsInMission.size()) shortest = id;
    }
    const size_t longer = Level(longest)->availableProductsInMission.size();
    const size_t shorter = Level(shortest)->availableProductsInMission.size();
    // With lists of equal length no slot would be left over and the test would prove nothing.
    ASSERT_GT(longer, shorter);
    h.Click(Button(longest));
    const int lastSlot = Prefs::GetInt(PrefKeys::CareerProductKey(static_cast<int>(longer) - 1));
    // A visit accepts one choice, so the map has to be opened afresh before the second level is
    // tapped.
    OpenMap(h);
    h.Click(Button(shortest));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableProducts), static_cast<int>(shorter));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CareerProductKey(static_cast<int>(longer) - 1)), lastSlot);
}

// Each level asks only for dishes the game's customers know, and its target is
// within what its customers can pay at all: one customer every 6 s from 5.5 s
// on, each paying the dearest dish of the level, the dearest drink and the tip
// of the most patient customer served at once. How hard each level is between
// that and nothing is measured by the balance bot (BalanceCurveTest, scripts/balance).
TEST(CareerMapTest, EveryLevelCanBeWonWithItsOwnDishes) {
    GameScene h;
    Prefs::SetInt(PrefKeys::kUserLevelAdvance, 20);
    OpenMap(h);
    // Dish ids as the levels store them, with the template that carries each price. A new dish
    // must be added here before a level can use it.
    const std::map<int, std::string> dishes = {
        {1, "Dish-01-Cheeseburger"},     {2, "Dish-02-Plain-Burger"},   {3, "Dish-03-Cheese-Sandwich"},
        {4, "Dish-04-Garden-Salad"},     {5, "Dish-05-Veggie-Burger"},  {6, "Dish-06-Bacon-Burger"},
        {7, "Dish-07-Egg-Sandwich"},     {8, "Dish-08-Pickle-Burger"},  {9, "Dish-09-Deluxe-Burger"},
        {10, "Dish-10-Breakfast-Stack"}, {11, "Dish-11-Bacon-Sandwich"}};
    int dearestDrink = 0, longestTip = 0;
    for (const char* drink :
         {"SideRequest-Type-01", "SideRequest-Type-02", "SideRequest-Type-03", "SideRequest-Type-04"})
        dearestDrink = std::max(dearestDrink, Templates::Get(drink)->GetComponent<SideRequestMover>()->sideReqPrice);
    // The tip is bounded by the customer's patience, cut to whole coins.
    for (const char* who : {"Customer-Ann", "Customer-Ben", "Customer-Chef", "Customer-Gran", "Customer-Kid"})
        longestTip = std::max(
            longestTip,
            static_cast<int>(Templates::Get(who)->GetComponent<CustomerController>()->patience.customerPatience));
    for (int id = 1; id <= 12; ++id) {
        const MissionButtonController* level = Level(id);
        ASSERT_NE(level, nullptr) << "level " << id;
        EXPECT_EQ(level->missionID, id);
        ASSERT_FALSE(level->availableProductsInMission.empty()) << "level " << id;
        int dearest = 0;
        for (int dish : level->availableProductsInMission) {
            // Stops the test before the at() below would throw on an unknown id.
            ASSERT_TRUE(dishes.count(dish)) << "level " << id << " dish " << dish;
            GameObject* t = Templates::Get(dishes.at(dish));
            dearest = std::max(dearest, t->GetComponent<ProductManager>()->price);
        }
        // Counts arrivals up to the time limit, the first one included: for 60 s, 54.5 / 6 is cut
        // to 9, plus 1 gives 10, the last arriving at 59.5 s.
        const int served = static_cast<int>((level->missionTime - 5.5f) / 6) + 1;
        EXPECT_LE(level->missionTarget, served * (dearest + dearestDrink + longestTip)) << "level " << id;
    }
}

}  // namespace
