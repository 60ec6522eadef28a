/*
 * Drives the "Game" scene the way a player would, so that tests can speak of cooking and plating
 * instead of pointer moves. A start function comes first, as it loads the scene in which the
 * others look up dispensers, grill and plates by name. PutOnPlate ties the steps together: a raw
 * ingredient goes by way of PutOnGrill and CookOnGrill, a ready one straight to the plate. Nothing
 * is remembered between calls; each reads the current world or the recorded sounds.
 */
#include "tests/kitchen/KitchenPlay.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "kitchen/GrillController.h"
#include "kitchen/IngredientsController.h"
#include "kitchen/ProductMover.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene_io/Templates.h"
#include "presentation/MusicPlayer.h"
#include "serving/PlateController.h"

namespace kitchen_play {

namespace {
// Creates the players only if none is tagged yet, so a repeated start does not add a second set.
void MakeSoundPlayers() {
    if (!GameObject::FindWithTag("MusicPlayer")) Instantiate(Templates::Get("AudioPlayers"));
}
}  // namespace

// The mode is stored before the load, and 4.6 s lets the countdown run out. A failed ASSERT leaves
// just this function, so the calling test carries on unless it checks for fatal failures.
void StartFreePlay(GameHarness& h) {
    MakeSoundPlayers();
    Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
    h.Load("Game");
    h.Seconds(4.6f);
    ASSERT_TRUE(Session().gameIsStarted) << "the countdown did not end";
}

// Returns after two frames without waiting for any countdown; callers needing a customer must wait
// for one themselves.
void StartTutorial(GameHarness& h) {
    MakeSoundPlayers();
    Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
    Prefs::SetInt(PrefKeys::kIsTutorial, 1);
    h.Load("Game");
    h.Frames(2);
    ASSERT_TRUE(Session().isTutorial);
}

// Pads to two digits: 3 gives "Ingredient-03", 10 gives "Ingredient-10".
std::string DispenserName(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "Ingredient-%02d", id);
    return name;
}

// A carried ingredient floats kIngredientLift above the pointer, so the pointer must stay that
// much below the spot for the ingredient itself to arrive there.
Vector3 PointerFor(Vector3 spot) { return {spot.x, spot.y - kIngredientLift, spot.z}; }

// Searches from the back, so the last listed match wins. A mover that is disabled or finished does
// not count as held.
GameObject* IngredientInHand() {
    std::vector<GameObject*> all = World::Current().AllObjects();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject* o = *it;
        auto* mover = o->GetComponent<ProductMover>();
        if (mover && !o->IsDestroyed() && !o->IsTemplate() && mover->enabled && !mover->isFinished) return o;
    }
    return nullptr;
}

std::vector<GameObject*> ItemsOn(GameObject* plate) {
    std::vector<GameObject*> items;
    for (Transform* child : plate->transform().children())
        if (child->gameObject()->CompareTag("deliveryQueueItem") && !child->gameObject()->IsDestroyed())
            items.push_back(child->gameObject());
    return items;
}

PlateController* Plate(GameHarness& h, const std::string& name) {
    GameObject* o = h.Find(name);
    return o ? o->GetComponent<PlateController>() : nullptr;
}

namespace {
// A dispenser that is not in the scene counts as not raw.
bool IsRaw(GameHarness& h, int id) {
    GameObject* d = h.Find(DispenserName(id));
    return d && d->GetComponent<IngredientsController>()->needsProcess;
}

GameObject* OnGrill(GameHarness& h) {
    GameObject* grill = h.Find("Grill");
    for (Transform* child : grill->transform().children())
        if (child->gameObject()->GetComponent<ProductMover>() && !child->gameObject()->IsDestroyed())
            return child->gameObject();
    return nullptr;
}
}  // namespace

// Returns whatever lies on the grill after the drop, which may be an item that was there before;
// null means it is empty.
GameObject* PutOnGrill(GameHarness& h, int id) {
    h.Drag(h.PositionOf(DispenserName(id)), PointerFor(h.PositionOf("Grill")));
    h.Seconds(0.3f);
    return OnGrill(h);
}

// Waits out the grill time. If the ingredient is still raw then, its cooked state is set directly:
// flags, warm grill, tag, and the name without its suffix, so "Ingredient-Type-02-RAW" becomes
// "Ingredient-Type-02".
void CookOnGrill(GameHarness& h, GameObject* ingredient) {
    Ref<GameObject> item(ingredient);
    h.Seconds(GrillController::grillTimer + 0.1f);
    ASSERT_TRUE(item) << "the ingredient left the grill while cooking";
    auto* mover = item->GetComponent<ProductMover>();
    if (mover->isProcessed) return;
    mover->isProcessed = true;
    mover->needsProcess = false;
    if (GrillController* grill = h.Find("Grill")->GetComponent<GrillController>()) grill->isWarm = true;
    item->SetTag("ingredient");
    std::string name = item->name();
    if (name.size() > 4 && name.ends_with("-RAW")) item->SetName(name.substr(0, name.size() - 4));
    h.Frames(1);
}

void PutOnPlate(GameHarness& h, int id, const std::string& plate) {
    Vector3 to = PointerFor(h.PositionOf(plate));
    if (IsRaw(h, id)) {
        GameObject* raw = PutOnGrill(h, id);
        ASSERT_NE(raw, nullptr) << "raw ingredient " << id << " did not stay on the grill";
        CookOnGrill(h, raw);
        h.Drag(raw->transform().position(), to);
    } else {
        h.Drag(h.PositionOf(DispenserName(id)), to);
    }
    h.Seconds(0.3f);
}

// Counts since recording began, so a later take raises the total instead of starting anew. Id 5
// looks for "sfx-05".
int SfxCount(GameHarness& h, int id) {
    char clip[16];
    std::snprintf(clip, sizeof clip, "sfx-%02d", id);
    int count = 0;
    for (const AudioCall& call : h.audio().Of(AudioCall::Kind::PlayOneShot))
        if (call.clip == clip) ++count;
    return count;
}

// Looks before each step, so enough seated customers cost no frame. The result may hold more than
// count; after a timeout it is empty and the failure is not fatal, so check its size before use.
std::vector<CustomerController*> WaitForSeatedCustomers(GameHarness& h, size_t count, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        std::vector<CustomerController*> seated;
        for (GameObject* o : GameObject::FindGameObjectsWithTag("customer"))
            if (auto* c = o->GetComponent<CustomerController>(); c && c->isOnSeat) seated.push_back(c);
        if (seated.size() >= count) return seated;
        h.Frames(1);
    }
    ADD_FAILURE() << "fewer than " << count << " customers sat down within " << seconds << " s";
    return {};
}

// Leaves the chosen dish alone and strips the rest: no side request (-1), not drink-only, nothing
// fulfilled yet.
void OrdersOnlyItsDish(CustomerController* customer) {
    customer->order.customerSideReq = -1;
    customer->order.isOnlyAskingForDrink = false;
    customer->order.mainOrderIsFulfilled = false;
    customer->order.sideRequestIsFulfilled = false;
}

}  // namespace kitchen_play
