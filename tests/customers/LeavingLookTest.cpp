// A customer on its way out is told apart from those who still wait: it walks in
// front of them, fades as it goes, keeps the face of the mood it leaves with, and
// the next customer for its seat only comes once it is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/GameState.h"
#include "customers/CustomerController.h"
#include "platform/core/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/core/GameObject.h"
#include "tests/support/GameScene.h"

namespace {

const Vector3 kSeats[] = {{-2.2f, 2.6f, 0.2f}, {-0.73f, 2.6f, 0.2f}, {0.73f, 2.6f, 0.2f}, {2.2f, 2.6f, 0.2f}};
const std::string kLeaverFigure = "glyph:👩";  // Customer-Ann; the seated ones are Ben
const std::string kRefusingFace = "glyph:😠";

// What the last frame drew of the leaver, and where in the drawing order.
struct LeaverView {
    int figure = -1, face = -1;  // draw-list indices; -1 when not drawn
    float alpha = 0;
    std::string faceTexture;
    int lastSeatedPart = -1;  // the last-drawn figure, face or bar part of a seated customer
};

bool IsCustomerPart(const DrawItem& item) {
    return item.objectName == "Figure" || item.objectName == "Face" || item.objectName == "Frame" ||
           item.objectName == "Fill";
}

LeaverView Look(World& world) {
    LeaverView v;
    const std::vector<DrawItem>& items = world.LastDrawList().items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const DrawItem& item = items[i];
        if (item.ui) continue;
        if (item.objectName == "Figure" && item.texture == kLeaverFigure) {
            v.figure = i;
            v.alpha = item.color.a;
        } else if (item.objectName == "Face" && item.texture != "glyph:🙂" && item.texture != "glyph:😟") {
            v.face = i;
            v.faceTexture = item.texture;
        }
    }
    if (v.figure < 0) return v;
    // The seated customers' parts: those in the leaver's row of the screen.
    const DrawItem& figure = items[v.figure];
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const DrawItem& item = items[i];
        if (item.ui || i == v.figure || i == v.face || !IsCustomerPart(item)) continue;
        if (std::abs(item.y - figure.y) < figure.height / 2) v.lastSeatedPart = std::max(v.lastSeatedPart, i);
    }
    return v;
}

class LeavingLook : public testing::Test {
protected:
    CustomerController* Seated(const std::string& templateName, int seat) {
        CustomerController* c = h.SpawnCustomer(templateName, kSeats[seat], seat);
        for (int i = 0; i < 600 && !c->isOnSeat; ++i) h.Frames(1);
        EXPECT_TRUE(c->isOnSeat) << templateName << " at seat " << seat;
        return c;
    }

    GameScene h;
};

TEST_F(LeavingLook, ARefusingCustomerWalksOffInFrontOfTheSeatedOnesFadingWithItsRefusingFace) {
    h.Load("Game");
    Session().gameIsFinished = true;  // no customers but these
    CustomerController* leaver = Seated("Customer-Ann", 1);
    Seated("Customer-Ben", 2);
    Seated("Customer-Ben", 3);
    h.Seconds(1);
    EXPECT_FLOAT_EQ(Look(h.world()).alpha, 1) << "waiting, it is drawn in full";

    Ref<GameObject> leaving(leaver->gameObject());
    leaver->ReceiveOrder({});
    h.Seconds(0.8f);  // its bar and bubble pop away; from here on it walks
    float lastAlpha = 1, lowest = 1;
    int walked = 0;
    for (int frame = 0; frame < 600 && leaving; ++frame) {
        h.Frames(1);
        if (!leaving) break;
        const LeaverView v = Look(h.world());
        const std::string at = "frame " + std::to_string(frame);
        ASSERT_GE(v.figure, 0) << at;
        EXPECT_GT(v.figure, v.lastSeatedPart) << at << ": drawn behind a seated customer";
        EXPECT_GT(v.face, v.lastSeatedPart) << at;
        EXPECT_EQ(v.faceTexture, kRefusingFace) << at;
        EXPECT_LE(v.alpha, lastAlpha + 1e-6f) << at << ": it never comes back into view";
        if (v.alpha < lastAlpha) ++walked;
        lastAlpha = v.alpha;
        lowest = std::min(lowest, v.alpha);
    }
    EXPECT_FALSE(leaving) << "it walked off and was gone";
    EXPECT_GT(walked, 20) << "it fades over its walk, not at once";
    EXPECT_LT(lowest, 0.3f) << "nearly faded out by the edge";
}

// Each ending keeps its face on the way out: paying, refusing, or out of patience.
TEST_F(LeavingLook, ALeaverShowsTheMoodItLeavesWith) {
    struct Case {
        const char* how;
        int mood;
    };
    const Case cases[] = {{"paid", 2}, {"refused", 3}, {"ran out of patience", 1}};
    for (const Case& c : cases) {
        h.Load("Game");
        Session().gameIsFinished = true;
        CustomerController* customer = Seated("Customer-Ann", 1);
        if (c.mood == 2) {
            GameScene::OrdersOnlyItsDish(customer);
            customer->ReceiveOrder(customer->order.productIngredientsIDs);
        } else if (c.mood == 3) {
            customer->ReceiveOrder({});
        } else {
            customer->patience.currentCustomerPatience = 0.5f;
        }
        for (int i = 0; i < 120 && !customer->isLeaving; ++i) h.Frames(1);
        ASSERT_TRUE(customer->isLeaving) << c.how;
        h.Seconds(1.2f);  // well into the walk off
        ASSERT_NE(Look(h.world()).figure, -1) << c.how;
        EXPECT_EQ(customer->patience.customerBody->GetComponent<Renderer>()->material.mainTexture,
                  customer->patience.customerMoods[c.mood].mainTexture)
            << c.how;
    }
}

// In a real game the seat of a refusing customer is given back only once it has
// walked off the screen, so the next customer there never walks into it.
TEST_F(LeavingLook, TheNextCustomerAtThatSeatComesOnlyOnceTheLeaverIsGone) {
    h.StartFreePlay();
    std::vector<CustomerController*> seated = h.WaitForSeatedCustomers(1);
    ASSERT_FALSE(seated.empty());
    CustomerController* leaver = seated[0];
    const int seat = leaver->mySeat;
    Ref<GameObject> leaving(leaver->gameObject());
    leaver->ReceiveOrder({});
    bool nextCame = false;
    for (int frame = 0; frame < 60 * 90 && !nextCame; ++frame) {
        h.Frames(1);
        for (GameObject* o : GameObject::FindGameObjectsWithTag("customer")) {
            auto* c = o->GetComponent<CustomerController>();
            if (!c || c->mySeat != seat || o == leaving.Get()) continue;
            nextCame = true;
            ASSERT_FALSE(leaving) << "frame " << frame << ": a new customer for seat " << seat
                                  << " while the leaver is still on screen";
        }
    }
    EXPECT_TRUE(nextCame) << "no customer came for seat " << seat << " in 90 s";
}

}  // namespace
