/*
 * Starts games in the mode a test needs and plays the kitchen as a chain of pointer drags on top
 * of the harness. A start writes the mode to the preferences first and loads "Game" after that. An
 * ingredient goes from its dispenser to a plate, by way of the grill when it is raw, with short
 * waits between the drags. Other helpers find or create customers and read back which sounds the
 * recording device received.
 */
#include "tests/support/GameScene.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "game/MainGameController.h"
#include "kitchen/GrillController.h"
#include "kitchen/IngredientsController.h"
#include "kitchen/ProductMover.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene_io/SceneManager.h"
#include "platform/scene_io/Templates.h"
#include "presentation/GameSounds.h"
#include "serving/PlateController.h"

namespace {
// The sound players live on across scenes, so a second start makes none.
void MakeSoundPlayers() {
    if (!GameObject::FindWithTag("MusicPlayer")) SceneManager::LoadNow("Init");
}

// Asks the dispenser itself, so the tests need no list of their own of what has to be grilled.
bool IsRaw(GameScene& h, int id) {
    GameObject* d = h.Find(GameScene::DispenserName(id));
    return d && d->GetComponent<IngredientsController>()->needsProcess;
}

// An ingredient lies on the grill when it is a direct child of it; null means it did not stay
// there.
GameObject* OnGrill(GameScene& h) {
    GameObject* grill = h.Find("Grill");
    for (Transform* child : grill->transform().children())
        if (child->gameObject()->GetComponent<ProductMover>() && !child->gameObject()->IsDestroyed())
            return child->gameObject();
    return nullptr;
}
}  // namespace

// --- Starting a game ---------------------------------------------------------

void GameScene::StartFreePlay() {
    MakeSoundPlayers();
    Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
    Load("Game");
    // Long enough for the countdown, which the assertion then confirms. Called from a fixture's
    // SetUp, a failure here makes GoogleTest skip the test body; called elsewhere, it only ends
    // this function.
    Seconds(4.6f);
    ASSERT_TRUE(Session().gameIsStarted) << "the countdown did not end";
}

void GameScene::StartTutorial() {
    MakeSoundPlayers();
    Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
    Prefs::SetInt(PrefKeys::kIsTutorial, 1);
    Load("Game");
    // Two frames only: unlike StartFreePlay, this does not wait for the game to be started.
    Frames(2);
    ASSERT_TRUE(Session().isTutorial);
}

void GameScene::SetCareerLevel(int goal, int seconds, const std::vector<int>& dishNumbers, bool candy) {
    Prefs::SetString(PrefKeys::kGameMode, "CAREER");
    Prefs::SetInt(PrefKeys::kCareerGoalBallance, goal);
    Prefs::SetInt(PrefKeys::kCareerAvailableTime, seconds);
    // The count goes with the numbered slots: {4, 7} stores 2, then 4 in slot 0 and 7 in slot 1.
    // Slots past the count keep what an earlier call wrote.
    Prefs::SetInt(PrefKeys::kAvailableProducts, static_cast<int>(dishNumbers.size()));
    for (size_t slot = 0; slot < dishNumbers.size(); ++slot)
        Prefs::SetInt(PrefKeys::CareerProductKey(static_cast<int>(slot)), dishNumbers[slot]);
    Prefs::SetInt(PrefKeys::kCanUseCandy, candy ? 1 : 0);
}

void GameScene::LoadCareer(int goal, int seconds, const std::vector<int>& dishNumbers, bool candy) {
    SetCareerLevel(goal, seconds, dishNumbers, candy);
    Load("Game");
}

GameObject* GameScene::AddAudioPlayers() {
    MakeSoundPlayers();
    return GameObject::FindWithTag("MusicPlayer");
}

// --- The kitchen ---------------------------------------------------------------

std::string GameScene::DispenserName(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "Ingredient-%02d", id);
    return name;
}

Vector3 GameScene::PointerFor(Vector3 spot) { return {spot.x, spot.y - kIngredientLift, spot.z}; }

GameObject* GameScene::IngredientInHand() {
    // Searched from the back, so that the newest matching ingredient is found first. A finished or
    // switched-off mover no longer counts as in hand.
    std::vector<GameObject*> all = World::Current().AllObjects();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject* o = *it;
        auto* mover = o->GetComponent<ProductMover>();
        if (mover && !o->IsDestroyed() && !o->IsTemplate() && mover->enabled && !mover->isFinished) return o;
    }
    return nullptr;
}

std::vector<GameObject*> GameScene::ItemsOn(GameObject* plate) {
    std::vector<GameObject*> items;
    // Destroyed items are skipped because they can still be children of the plate.
    for (Transform* child : plate->transform().children())
        if (child->gameObject()->CompareTag("deliveryQueueItem") && !child->gameObject()->IsDestroyed())
            items.push_back(child->gameObject());
    return items;
}

PlateController* GameScene::Plate(const std::string& name) const {
    GameObject* o = Find(name);
    return o ? o->GetComponent<PlateController>() : nullptr;
}

GameObject* GameScene::PutOnGrill(int id) {
    Drag(PositionOf(DispenserName(id)), PointerFor(PositionOf("Grill")));
    // Lets the ingredient settle after the release before the grill is searched.
    Seconds(0.3f);
    return OnGrill(*this);
}

void GameScene::CookOnGrill(GameObject* ingredient) {
    // A Ref and not the bare pointer, because it turns false if the ingredient is destroyed while
    // time runs.
    Ref<GameObject> item(ingredient);
    // The extra 0.1 s takes the wait past the end of the grill's timer, so that it does not hang
    // on the last frame.
    Seconds(GrillController::grillTimer + 0.1f);
    ASSERT_TRUE(item) << "the ingredient left the grill while cooking";
    ASSERT_TRUE(item->GetComponent<ProductMover>()->isProcessed) << "the grill did not cook " << item->name();
}

void GameScene::PutOnPlate(int id, const std::string& plate) {
    // The pointer aims below the plate by the lift of a carried ingredient, so that the ingredient
    // itself is over the plate.
    Vector3 to = PointerFor(PositionOf(plate));
    if (IsRaw(*this, id)) {
        GameObject* raw = PutOnGrill(id);
        ASSERT_NE(raw, nullptr) << "raw ingredient " << id << " did not stay on the grill";
        CookOnGrill(raw);
        // Picked up from where it lies on the grill, without the lift, which applies only while it
        // is carried.
        Drag(raw->transform().position(), to);
    } else {
        Drag(PositionOf(DispenserName(id)), to);
    }
    // Gives the ingredient time to arrive in the plate's queue, and keeps the next drag from
    // following at once.
    Seconds(0.3f);
}

// --- The customers -------------------------------------------------------------

MainGameController* GameScene::Controller() {
    GameObject* o = GameObject::FindWithTag("GameController");
    return o ? o->GetComponent<MainGameController>() : nullptr;
}

std::vector<CustomerController*> GameScene::Customers() {
    std::vector<CustomerController*> out;
    for (GameObject* o : GameObject::FindGameObjectsWithTag("customer"))
        if (auto* c = o->GetComponent<CustomerController>()) out.push_back(c);
    return out;
}

std::vector<CustomerController*> GameScene::WaitForSeatedCustomers(size_t count, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        std::vector<CustomerController*> seated;
        for (GameObject* o : GameObject::FindGameObjectsWithTag("customer"))
            if (auto* c = o->GetComponent<CustomerController>(); c && c->isOnSeat) seated.push_back(c);
        // All those seated are returned, which may be more than `count`, in the order of the tag
        // search. The check comes before the step, so customers already seated cost no game time.
        if (seated.size() >= count) return seated;
        Frames(1);
    }
    ADD_FAILURE() << "fewer than " << count << " customers sat down within " << seconds << " s";
    // The failure is not fatal, so callers must check for an empty list before using the first
    // customer.
    return {};
}

CustomerController* GameScene::SpawnCustomer(const std::string& templateName, Vector3 seat, int seatIndex,
                                             const std::function<void(CustomerController&)>& setup) {
    World& w = world();
    // The fields are set between BeginBuild and EndBuild, and AwakeTree comes last, so the
    // customer wakes up with its seat, its destination and whatever `setup` changed already in
    // place.
    w.BeginBuild();
    // The copy starts at x = -5 on the height of its seat and has yet to walk there.
    GameObject* copy = Instantiate(Templates::Get(templateName), Vector3(-5, seat.y, 0.2f));
    auto* customer = copy->GetComponent<CustomerController>();
    customer->mySeat = seatIndex;
    customer->destination = seat;
    if (setup) setup(*customer);
    w.EndBuild();
    w.AwakeTree(copy);
    return customer;
}

void GameScene::OrdersOnlyItsDish(CustomerController* customer) {
    // -1 stands for no side request. Both fulfilled flags are cleared too, so that the dish still
    // has to be delivered.
    customer->order.customerSideReq = -1;
    customer->order.isOnlyAskingForDrink = false;
    customer->order.mainOrderIsFulfilled = false;
    customer->order.sideRequestIsFulfilled = false;
}

// --- What sounded --------------------------------------------------------------

std::vector<int> GameScene::EffectsPlayed() {
    std::vector<int> ids;
    // The device records clip names, so each is matched against the effect names to get its number
    // back. The result keeps the order of playing and repeats an effect played twice; a clip that
    // is no effect is left out.
    for (const AudioCall& call : audio().Of(AudioCall::Kind::PlayOneShot))
        for (int id = 0; id < GameSounds::kEffectCount; ++id)
            if (call.clip == GameSounds::EffectName(id)) ids.push_back(id);
    return ids;
}

int GameScene::TimesPlayed(int sfxID) {
    const std::string clip = GameSounds::EffectName(sfxID);
    int count = 0;
    for (const AudioCall& call : audio().Of(AudioCall::Kind::PlayOneShot))
        if (call.clip == clip) ++count;
    return count;
}

bool GameScene::Played(int sfxID) {
    for (int id : EffectsPlayed())
        if (id == sfxID) return true;
    return false;
}

// --- Time ----------------------------------------------------------------------

void GameScene::StepExact(int frames) {
    // 1/64 is exact in binary, so 64 frames add up to exactly one second, which 1/60 cannot do.
    // The pointer is not advanced here, unlike in Frames.
    for (int i = 0; i < frames; ++i) world().Step(1.0f / 64);
}
