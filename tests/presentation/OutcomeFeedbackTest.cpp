// Every outcome answers the player where it happened, played through the
// pointer in the real "Game" scene: a refused order and a customer who gave up
// show their word over that customer's head, a patty left to burn shows
// "Burnt!" and a puff over the grill, a plate in the bin shows its loss at the
// bin; each is heard once with its own sound. A served order shows none of the
// words. With reduced motion the word stands still at its place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/GameState.h"
#include "common/SoundEffect.h"
#include "common/Tags.h"
#include "customers/CustomerController.h"
#include "kitchen/ProductMover.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/World.h"
#include "platform/render/TextMesh.h"
#include "tests/support/GameScene.h"
#include "tests/support/QuickCook.h"

namespace {
const char* const kWords[] = {"Wrong order", "Left hungry", "Burnt!"};

// The floating labels showing `words` now (their outline copies not counted).
std::vector<GameObject*> LabelsSaying(GameScene& h, const std::string& words) {
    std::vector<GameObject*> found;
    for (GameObject* o : h.world().AllObjects()) {
        if (o->IsDestroyed() || !o->activeInHierarchy() || o->transform().parent()) continue;
        if (const TextMesh* mesh = o->GetComponent<TextMesh>(); mesh && mesh->text == words) found.push_back(o);
    }
    return found;
}

int CountNamed(GameScene& h, const std::string& name) {
    int count = 0;
    for (GameObject* o : h.world().AllObjects())
        if (!o->IsDestroyed() && o->name() == name) ++count;
    return count;
}

// Steps frame by frame until `done` holds, for at most `seconds`.
template <class Done>
bool Until(GameScene& h, float seconds, Done done) {
    for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
        if (done()) return true;
        h.Frames(1);
    }
    return done();
}

class OutcomeFeedbackTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        h.StartFreePlay();
        EngineSettings::Current().reducedMotion = GetParam();
    }

    // Only `words` of the outcome words shows, on exactly one label, which sits
    // over `place` (its x, unless moved in from the screen's side) at `rise`
    // above it; returns the label.
    GameObject* ShowsOnly(const std::string& words, Vector3 place, float rise) {
        for (const char* other : kWords)
            if (other != words) EXPECT_TRUE(LabelsSaying(h, other).empty()) << other << " shown too";
        const std::vector<GameObject*> labels = LabelsSaying(h, words);
        EXPECT_EQ(labels.size(), 1u) << words;
        if (labels.size() != 1) return nullptr;
        const Vector3 at = labels[0]->transform().position();
        EXPECT_NEAR(at.y, place.y + rise, 0.02f) << words;
        EXPECT_LT(std::fabs(at.x - place.x), std::fabs(place.x) > 2 ? 0.6f : 0.02f) << words;
        EXPECT_LT(at.z, place.z) << words << " is behind what it is about";
        return labels[0];
    }

    GameScene h;
};

TEST_P(OutcomeFeedbackTest, ARefusedOrderSaysWrongOrderOverTheCustomer) {
    CustomerController* customer = h.WaitForSeatedCustomers(1).at(0);
    GameScene::OrdersOnlyItsDish(customer);
    for (int id : {1, 10, 5}) h.PutOnPlate(id, "serverPlate-1");  // bun, top bun, cheese: no dish
    const Vector3 seat = customer->transform().position();
    const int refusedBefore = h.TimesPlayed(static_cast<int>(Sfx::kRefused));
    h.Drag(h.PositionOf("serverPlate-1"), seat + Vector3(0, -0.5f, 0), 12);
    ASSERT_TRUE(customer->isLeaving);
    h.Seconds(0.6f);
    ShowsOnly("Wrong order", seat, 0.62f);
    EXPECT_EQ(h.TimesPlayed(static_cast<int>(Sfx::kRefused)) - refusedBefore, 1);
    EXPECT_EQ(h.TimesPlayed(static_cast<int>(Sfx::kLeftHungry)), 0);
    h.Seconds(2);
    EXPECT_TRUE(LabelsSaying(h, "Wrong order").empty()) << "the word stays on screen";
}

TEST_P(OutcomeFeedbackTest, ACustomerWhoGivesUpSaysLeftHungry) {
    Ref<CustomerController> customer = h.WaitForSeatedCustomers(1).at(0);
    const Vector3 seat = customer->transform().position();
    customer->patience.currentCustomerPatience = 1;  // under a second's worth left
    ASSERT_TRUE(Until(h, 3, [&] { return !customer || customer->isLeaving; }));
    h.Seconds(0.6f);
    ShowsOnly("Left hungry", seat, 0.62f);
    EXPECT_EQ(h.TimesPlayed(static_cast<int>(Sfx::kLeftHungry)), 1);
    EXPECT_EQ(h.TimesPlayed(static_cast<int>(Sfx::kRefused)), 0);
}

TEST_P(OutcomeFeedbackTest, ABurntPattySaysBurntWithAPuffOverTheGrill) {
    Ref<GameObject> patty = h.PutOnGrill(2);
    ASSERT_TRUE(patty);
    ASSERT_TRUE(Until(h, 12, [&] { return patty->GetComponent<ProductMover>()->isOverburned; }));
    const Vector3 place = patty->transform().position();
    h.Frames(1);  // the puff's first pose
    const Vector3 puffStart = h.PositionOf("SmokePuff");
    h.Seconds(0.6f);
    ShowsOnly("Burnt!", place, 0.5f);
    EXPECT_EQ(CountNamed(h, "SmokePuff"), 1);
    const Vector3 puffLater = h.PositionOf("SmokePuff");
    EXPECT_NEAR(puffStart.x, place.x, 0.02f);
    // The smoke rises off the patty; held still with reduced motion.
    if (GetParam()) EXPECT_FLOAT_EQ(puffLater.y, puffStart.y);
    else EXPECT_GT(puffLater.y, puffStart.y + 0.05f);
    EXPECT_EQ(h.TimesPlayed(static_cast<int>(Sfx::kBurnt)), 1);
}

TEST_P(OutcomeFeedbackTest, APlateInTheBinShowsItsLossAtTheBinAndIsHeard) {
    for (int id : {1, 4, 3}) h.PutOnPlate(id, "serverPlate-3");
    const Vector3 bin = h.Find("TrashBin")->transform().position();
    const int refusedBefore = h.TimesPlayed(static_cast<int>(Sfx::kRefused));
    h.Drag(h.PositionOf("serverPlate-3"), bin + Vector3{0.3f, 0.2f, 0}, 12);
    h.Frames(2);
    const std::vector<GameObject*> loss = LabelsSaying(h, "- $" + std::to_string(Session().globalTrashLoss));
    ASSERT_EQ(loss.size(), 1u);
    // Beside the bin, as it always stood (the bin's own lid must stay in view).
    const Vector3 at = loss[0]->transform().position();
    EXPECT_LT(std::hypot(at.x - bin.x, at.y - bin.y), 2.0f);
    EXPECT_EQ(h.TimesPlayed(static_cast<int>(Sfx::kRefused)) - refusedBefore, 1);
    for (const char* words : kWords) EXPECT_TRUE(LabelsSaying(h, words).empty()) << words;
}

TEST_P(OutcomeFeedbackTest, AServedOrderShowsNoneOfTheWords) {
    Ref<CustomerController> customer = h.WaitForSeatedCustomers(1).at(0);
    QuickCook cook(h);
    int shown = 0;
    cook.Serve(customer.Get());
    for (int frame = 0; frame < 90; ++frame, h.Frames(1))
        for (const char* words : kWords) shown += static_cast<int>(LabelsSaying(h, words).size());
    EXPECT_TRUE(!customer || customer->isLeaving);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(h.TimesPlayed(static_cast<int>(Sfx::kRefused)), 0);
    EXPECT_EQ(h.TimesPlayed(static_cast<int>(Sfx::kLeftHungry)), 0);
    EXPECT_EQ(h.TimesPlayed(static_cast<int>(Sfx::kBurnt)), 0);
    EXPECT_EQ(h.TimesPlayed(static_cast<int>(Sfx::kPaid)), 1);
}

TEST(OutcomeFeedbackMotionTest, WithReducedMotionTheWordStandsStillAtItsPlace) {
    GameScene h;
    h.StartFreePlay();
    EngineSettings::Current().reducedMotion = true;
    Ref<CustomerController> customer = h.WaitForSeatedCustomers(1).at(0);
    const Vector3 seat = customer->transform().position();
    customer->patience.currentCustomerPatience = 1;
    ASSERT_TRUE(Until(h, 3, [&] { return LabelsSaying(h, "Left hungry").size() == 1; }));
    const Vector3 first = LabelsSaying(h, "Left hungry")[0]->transform().position();
    const Vector3 scale = LabelsSaying(h, "Left hungry")[0]->transform().localScale;
    h.Seconds(0.8f);
    ASSERT_EQ(LabelsSaying(h, "Left hungry").size(), 1u);
    EXPECT_FLOAT_EQ(LabelsSaying(h, "Left hungry")[0]->transform().position().y, first.y);
    EXPECT_FLOAT_EQ(LabelsSaying(h, "Left hungry")[0]->transform().localScale.x, scale.x);
    EXPECT_NEAR(first.y, seat.y + 0.62f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Motion, OutcomeFeedbackTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });
}  // namespace
