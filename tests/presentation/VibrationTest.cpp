// Vibration ("VibrationState", the game's globalVibrationState): its switch in
// the settings panel, shown only where the device can vibrate, and a short buzz
// on a refused order, a burnt item and a win, felt only while it is on. Played
// through the pointer in the real scenes; what the game asked of the device is
// read from the engine's Vibration service.
#include <gtest/gtest.h>

#include <vector>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "kitchen/GrillController.h"
#include "platform/audio/Vibration.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "presentation/GameVibration.h"
#include "tests/support/MenuScreens.h"
#include "tests/support/QuickCook.h"

namespace {
using menu_screens::StartApplication;
using menu_screens::TextOf;

TEST(VibrationTest, TheSwitchStartsOffAndEachTapFlipsTheStoredAndTheLiveSetting) {
    GameScene h;
    StartApplication(h);
    EXPECT_FALSE(RunState().globalVibrationState) << "never stored: the phone stays still";
    h.Click("Button-Settings");
    EXPECT_EQ(TextOf("Switch-Vibration"), "Off");
    for (int state : {1, 0, 1}) {
        h.Click("Switch-Vibration");
        EXPECT_EQ(TextOf("Switch-Vibration"), state ? "On" : "Off");
        EXPECT_EQ(Prefs::GetInt(PrefKeys::kVibrationState), state);
        EXPECT_EQ(RunState().globalVibrationState, state == 1);
    }
}

TEST(VibrationTest, TheSwitchIsHiddenWhereTheDeviceCannotVibrate) {
    GameScene h;
    h.vibration().canVibrate = false;
    StartApplication(h);
    h.Click("Button-Settings");
    EXPECT_EQ(GameObject::Find("Switch-Vibration"), nullptr);
    EXPECT_NE(GameObject::Find("Switch-TapToPlace"), nullptr) << "the other switches stay";
}

class Buzzes : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Prefs::SetInt(PrefKeys::kInited, 1);
        Prefs::SetInt(PrefKeys::kVibrationState, On() ? 1 : 0);
    }
    bool On() const { return GetParam(); }
    // What the game asked of the motor: the buzz of `ms` when on, nothing when off.
    std::vector<int> Felt(int ms) const { return On() ? std::vector<int>{ms} : std::vector<int>{}; }
    GameScene h;
};

TEST_P(Buzzes, ARefusedOrder) {
    h.StartFreePlay();
    CustomerController* c = h.WaitForSeatedCustomers(1).at(0);
    ASSERT_NE(c->order.productIngredientsIDs, std::vector<int>{1});
    h.PutOnPlate(1, "serverPlate-1");
    ASSERT_TRUE(Vibration::Requests().empty()) << "nothing buzzes while the dish is made";
    h.Drag(h.PositionOf("serverPlate-1"), c->transform().position());
    h.Frames(2);
    EXPECT_EQ(c->patience.moodIndex, 3) << "the customer did not refuse the dish";
    EXPECT_EQ(Vibration::Requests(), Felt(GameVibration::kOrderRefusedMs));
}

TEST_P(Buzzes, ABurntPatty) {
    h.StartFreePlay();
    GameObject* patty = h.PutOnGrill(2);
    ASSERT_NE(patty, nullptr);
    h.Seconds(GrillController::grillTimer + GrillController::grillKeepWarmTimer + 0.5f);
    ASSERT_TRUE(patty->CompareTag("overburnedIngredient")) << "the patty did not burn";
    EXPECT_EQ(Vibration::Requests(), Felt(GameVibration::kItemBurntMs));
}

TEST_P(Buzzes, ACareerWin) {
    h.AddAudioPlayers();
    h.LoadCareer(10, 120, {2}, false);
    h.Seconds(4.6f);
    CustomerController* c = h.WaitForSeatedCustomers(1).at(0);
    GameScene::OrdersOnlyItsDish(c);
    QuickCook(h).Serve(c);
    h.Frames(2);
    ASSERT_TRUE(Session().gameIsFinished) << "the level was not won";
    EXPECT_EQ(Vibration::Requests(), Felt(GameVibration::kGameWonMs));
}

INSTANTIATE_TEST_SUITE_P(Switch, Buzzes, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

}  // namespace
