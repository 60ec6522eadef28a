/*
 * Holds the rules that FirstBroken tests after a frame and words their failures. Each rule returns
 * an empty string when it holds and a phrase when it does not. Several share one list of objects
 * taken at the start, while the money rule carries a flag over from the previous call.
 * BrokenInvariantLine gives the same wording to a thrown BrokenInvariant and to EndRunOnFollow,
 * which ends the process on the spot.
 */
#include "app/InvariantCheck.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "game/MainGameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectPath.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "serving/PlateController.h"

namespace {
using Objects = std::vector<GameObject*>;

std::string Quoted(const GameObject& o) { return "'" + ObjectPath(o) + "'"; }

// False for NaN as well as for either infinity, in any one of the three parts.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string Text(Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Collects the components of type T in the order of the objects. Those marked destroyed are
// skipped, so a destroyed customer no longer counts for a seat.
template <class T>
std::vector<T*> ComponentsOf(const Objects& objects) {
    std::vector<T*> found;
    for (GameObject* o : objects)
        if (!o->IsDestroyed())
            if (T* c = o->GetComponent<T>()) found.push_back(c);
    return found;
}

// The seats the game controller hands out against the customers in the scene.
std::string SeatRule(const Objects& objects) {
    std::vector<MainGameController*> controllers = ComponentsOf<MainGameController>(objects);
    if (controllers.empty()) return "";
    const std::vector<bool>& free = controllers.front()->availableSeatForCustomers;
    const int seats = static_cast<int>(free.size());
    std::vector<CustomerController*> customers = ComponentsOf<CustomerController>(objects);
    // Comes first, so that a crowd is reported as such and not as two customers sharing a seat.
    if (static_cast<int>(customers.size()) > seats)
        return std::to_string(customers.size()) + " customers for " + std::to_string(seats) + " seats";
    std::map<int, CustomerController*> seated;
    for (CustomerController* c : customers) {
        // The range is checked before the seat is used as a key, so the map ends up holding real
        // seats only.
        if (c->mySeat < 0 || c->mySeat >= seats)
            return "customer " + Quoted(*c->gameObject()) + " sits on seat " + std::to_string(c->mySeat) + " of " +
                   std::to_string(seats);
        // emplace keeps the first customer when the seat is already in the map, and `at` then
        // points to that one, so the message can name both.
        auto [at, placed] = seated.emplace(c->mySeat, c);
        if (!placed)
            return "customers " + Quoted(*at->second->gameObject()) + " and " + Quoted(*c->gameObject()) +
                   " both sit on seat " + std::to_string(c->mySeat);
    }
    // Compares both ways. With flags {true, false, true}, one customer on seat 1 passes; on seat 0
    // instead, seat 0 is reported as marked free but sat on.
    for (int seat = 0; seat < seats; ++seat) {
        const auto sitter = seated.find(seat);
        if (free[seat] && sitter != seated.end())
            return "seat " + std::to_string(seat) + " is marked free but " + Quoted(*sitter->second->gameObject()) +
                   " sits on it";
        if (!free[seat] && sitter == seated.end())
            return "seat " + std::to_string(seat) + " is marked taken but no customer sits on it";
    }
    return "";
}

std::string PlateRule(const Objects& objects) {
    for (PlateController* p : ComponentsOf<PlateController>(objects)) {
        const size_t held = p->deliveryQueueItemsContent.size();
        // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
        if (p->deliveryQueueItems < 0 || static_cast<size_t>(p->deliveryQueueItems) != held)
            return "plate " + Quoted(*p->gameObject()) + " counts " + std::to_string(p->deliveryQueueItems) +
                   " ingredients but holds " + std::to_string(held);
    }
    return "";
}

std::string StoredCountRule(const char* key) {
    // A key not stored yet breaks nothing, and a stored 0 is allowed.
    if (!Prefs::HasKey(key)) return "";
    const int value = Prefs::GetInt(key);
    if (value >= 0) return "";
    return "stored \"" + std::string(key) + "\" is " + std::to_string(value);
}

std::string LiveObjectRule(const Objects& objects) {
    // Exactly 5000 objects still pass; 5001 is the first count reported.
    if (objects.size() <= InvariantCheck::kMostLiveObjects) return "";
    return std::to_string(objects.size()) + " live objects, more than the " +
           std::to_string(InvariantCheck::kMostLiveObjects) + " a scene may hold";
}

std::string TransformRule(const Objects& objects) {
    for (GameObject* o : objects) {
        if (o->IsDestroyed()) continue;
        const Transform& t = o->transform();
        // The local values come first, so a bad one is named before the position and scale that
        // may be derived from it.
        const std::pair<const char*, Vector3> parts[] = {{"local position", t.localPosition},
                                                         {"local rotation", t.localEulerAngles},
                                                         {"local scale", t.localScale},
                                                         {"position", t.position()},
                                                         {"scale", t.lossyScale()}};
        for (const auto& [what, v] : parts)
            if (!Finite(v)) return "object " + Quoted(*o) + " has a " + what + " that is not finite " + Text(v);
    }
    return "";
}

// Process-wide: it says how this process ends, which no engine owns.
void EndRunOnFollow(const std::string& message) {
    // The handler can be called with no current world; the frame is then given as 0.
    const uint64_t frame = World::HasCurrent() ? World::Current().frameCount : 0;
    std::cout.flush();
    std::cerr << BrokenInvariantLine(frame, message) << std::endl;
    // _Exit does not flush C streams, so whatever is still buffered has to be written out here.
    std::fflush(nullptr);
    // Not exit(): this runs in the middle of a frame, whose objects must not be torn down under it.
    std::_Exit(kBrokenInvariantStatus);
}
}  // namespace

// what() gives the whole line, while frame and rule keep its parts for a catcher that wants them
// apart.
BrokenInvariant::BrokenInvariant(uint64_t frame_, const std::string& rule_)
    : std::runtime_error(BrokenInvariantLine(frame_, rule_)), frame(frame_), rule(rule_) {}

std::string BrokenInvariantLine(uint64_t frame, const std::string& rule) {
    return "bistro: frame " + std::to_string(frame) + ": broken invariant: " + rule;
}

void InvariantCheck::EndRunOnEmptyFollow() { refs::SetEmptyFollowHandler(&EndRunOnFollow); }

std::string InvariantCheck::RoutineHostsRule(World& world, const std::vector<ObjectId>& hosts) {
    for (ObjectId id : hosts) {
        GameObject* host = world.Resolve(id);
        // A destroyed host may have no object left to take a path from, so the id is printed as
        // index.generation.
        if (!host || host->IsDestroyed())
            return "a routine runs on object " + std::to_string(id.index) + "." + std::to_string(id.generation) +
                   ", which has been destroyed";
        if (!host->activeInHierarchy()) return "a routine runs on " + Quoted(*host) + ", which is inactive";
    }
    return "";
}

std::string InvariantCheck::MoneyRule() {
    const int made = Session().wallet.totalMoneyMade();
    const bool wasNegative = moneyWasNegative_;
    // Updated before the verdict. With -5 after one frame and -2 after the next, the second call
    // reports; with -5 and then 0 the flag clears and nothing is said.
    moneyWasNegative_ = made < 0;
    if (made < 0 && wasNegative) return "the money made stays below 0 for two frames: " + std::to_string(made);
    return "";
}

std::string InvariantCheck::FirstBroken(World& world) {
    const Objects objects = world.AllObjects();
    // The whole list is built before the loop looks at it, so MoneyRule runs and updates its flag
    // even when an earlier rule is broken. The order here decides which of several broken rules is
    // reported.
    for (std::string broken : {LiveObjectRule(objects), SeatRule(objects), PlateRule(objects), MoneyRule(),
                               StoredCountRule(PrefKeys::kPlayerMoney), StoredCountRule(PrefKeys::kAvailableCandy),
                               TransformRule(objects), RoutineHostsRule(world, world.RunningRoutineHosts())})
        if (!broken.empty()) return broken;
    return "";
}
