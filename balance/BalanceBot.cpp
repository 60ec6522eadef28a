#include "balance/BalanceBot.h"

#include <algorithm>
#include <cmath>

#include "app/PointerDriver.h"
#include "platform/core/GameObject.h"

namespace {
using State = SeenStation::State;
namespace view = kitchen_view;

// A carried ingredient or drink sits this far above the pointer; a plate and a
// candy sit right at it.
constexpr float kLift = 0.55f;
constexpr int kCoffee = 4;
// A customer whose bar is below this share gets a candy, if the bot has one.
constexpr float kCandyBelow = 0.2f;

Vector3 Lifted(Vector3 spot) { return {spot.x, spot.y - kLift, spot.z}; }

int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60)); }

bool StartsWith(const std::vector<int>& dish, const std::vector<int>& content) {
    return content.size() <= dish.size() && std::equal(content.begin(), content.end(), dish.begin());
}

// The first raw ingredient still to come on a plate holding `placed`.
size_t NextRaw(const std::vector<int>& dish, size_t placed) {
    while (placed < dish.size() && !view::IsRaw(dish[placed])) ++placed;
    return placed;
}
}  // namespace

BalanceBot::BalanceBot(PointerDriver& pointer, std::function<void(int)> frames, BalancePace pace)
    : pointer_(pointer), frames_(std::move(frames)), pace_(pace) {}

void BalanceBot::Act() {
    if (pace_.style == BalancePace::Style::Idle) {
        frames_(1);
        return;
    }
    const Scene s{view::SeatedCustomers(), view::Plates(), view::Grill(), view::CoffeeMaker()};
    Forget(s);
    const bool cook = pace_.style == BalancePace::Style::Cook;
    if (cook && (TendGrill(s) || DeliverDish(s))) return;
    if (StartCoffee(s)) return;
    if (cook && (StartGrilling(s) || StackReady(s))) return;
    if (HandDrink(s) || GiveCandy(s) || TakeOn(s)) return;
    frames_(1);
}

// Customers who left, or have all they asked for, free their plates; what lies
// on such a plate stays there for the next customer who wants the same start.
void BalanceBot::Forget(const Scene& s) {
    std::erase_if(plans_, [&](const Plan& p) {
        const SeenCustomer* c = Seen(s, p.customer);
        return !c || c->dish.empty();
    });
    std::erase_if(taken_, [&](const Ref<GameObject>& who) { return Seen(s, who) == nullptr; });
}

bool BalanceBot::TendGrill(const Scene& s) {
    if (s.grill.state == State::Burnt) {
        Drag(s.grill.item->transform().position(), Lifted(view::PositionOf("TrashBin")));
        return true;
    }
    if (s.grill.state != State::Ready) return false;
    for (const Plan* p : InTurn()) {
        const SeenPlate* plate = PlateNamed(s, p->plate);
        if (!plate) continue;
        const size_t placed = plate->content.size();
        if (plate->onCounter && placed < p->dish.size() && p->dish[placed] == s.grill.id) {
            Drag(s.grill.item->transform().position(), Lifted(plate->position));
            return true;
        }
    }
    return false;
}

bool BalanceBot::DeliverDish(const Scene& s) {
    for (const Plan* p : InTurn()) {
        const SeenPlate* plate = PlateNamed(s, p->plate);
        if (plate && plate->onCounter && plate->content == p->dish) {
            // Let go right on the customer the dish is for, not on a neighbour.
            Drag(plate->position, Seen(s, p->customer)->position);
            return true;
        }
    }
    return false;
}

bool BalanceBot::StartCoffee(const Scene& s) {
    if (s.coffee.state != State::Empty) return false;
    for (const Ref<GameObject>& who : taken_) {
        if (Seen(s, who)->drink == kCoffee) {
            Drag(view::PositionOf(view::DrinkDispenser(kCoffee)), Lifted(view::PositionOf("CoffeeMaker")));
            return true;
        }
    }
    return false;
}

bool BalanceBot::StartGrilling(const Scene& s) {
    if (s.grill.state != State::Empty) return false;
    for (const Plan* p : InTurn()) {
        const SeenPlate* plate = PlateNamed(s, p->plate);
        const size_t raw = plate ? NextRaw(p->dish, plate->content.size()) : p->dish.size();
        if (raw < p->dish.size()) {
            Drag(view::PositionOf(view::IngredientDispenser(p->dish[raw])), Lifted(view::PositionOf("Grill")));
            return true;
        }
    }
    return false;
}

bool BalanceBot::StackReady(const Scene& s) {
    for (const Plan* p : InTurn()) {
        const SeenPlate* plate = PlateNamed(s, p->plate);
        if (!plate) continue;
        const size_t placed = plate->content.size();
        if (!plate->onCounter || placed >= p->dish.size() || view::IsRaw(p->dish[placed])) continue;
        Drag(view::PositionOf(view::IngredientDispenser(p->dish[placed])), Lifted(plate->position));
        return true;
    }
    return false;
}

bool BalanceBot::HandDrink(const Scene& s) {
    for (const Ref<GameObject>& who : taken_) {
        const SeenCustomer* c = Seen(s, who);
        if (!c->drink) continue;
        if (c->drink != kCoffee) {
            Drag(view::PositionOf(view::DrinkDispenser(c->drink)), Lifted(c->position));
            return true;
        }
        if (s.coffee.state == State::Ready) {
            Drag(s.coffee.item->transform().position(), Lifted(c->position));
            return true;
        }
    }
    return false;
}

bool BalanceBot::GiveCandy(const Scene& s) {
    if (!pace_.candy || view::CandyStock() <= 0) return false;
    for (const Ref<GameObject>& who : taken_) {
        const SeenCustomer* c = Seen(s, who);
        if (c->patience >= kCandyBelow || std::find(candied_.begin(), candied_.end(), who) != candied_.end()) continue;
        candied_.push_back(who);
        Drag(view::PositionOf("CandyController"), c->position);
        return true;
    }
    return false;
}

// Reads the order of the seated customer with the least patience left that the
// bot can serve now, and gives it a plate: one already holding the start of its
// dish, or an empty one. When a customer waits for a plate and none is free, a
// plate holding what nobody asked for goes to the trash.
bool BalanceBot::TakeOn(const Scene& s) {
    if (!pace_.parallel && !taken_.empty()) return false;
    const bool cook = pace_.style == BalancePace::Style::Cook;
    std::vector<const SeenCustomer*> waiting;
    for (const SeenCustomer& c : s.customers)
        if ((cook || c.drink != 0) && !IsTaken(c.who)) waiting.push_back(&c);
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const SeenCustomer* a, const SeenCustomer* b) { return a->patience < b->patience; });
    bool platesShort = false;
    for (const SeenCustomer* c : waiting) {
        const bool needsPlate = cook && !c->dish.empty();
        const std::string plate = needsPlate ? PlateFor(s, c->dish) : "";
        if (needsPlate && plate.empty()) {
            platesShort = true;
            if (!pace_.parallel) break;
            continue;
        }
        Wait(pace_.readSeconds);
        taken_.push_back(c->who);
        if (needsPlate) plans_.push_back({plate, c->who, c->dish});
        return true;
    }
    return platesShort && TrashUnwanted(s);
}

std::string BalanceBot::PlateFor(const Scene& s, const std::vector<int>& dish) const {
    const SeenPlate* best = nullptr;
    for (const SeenPlate& p : s.plates)
        if (p.onCounter && !HasPlan(p.name) && StartsWith(dish, p.content) &&
            (!best || p.content.size() > best->content.size()))
            best = &p;
    return best ? best->name : "";
}

bool BalanceBot::TrashUnwanted(const Scene& s) {
    for (const SeenPlate& p : s.plates) {
        if (p.onCounter && !HasPlan(p.name) && !p.content.empty()) {
            Drag(p.position, view::PositionOf("TrashBin"));
            return true;
        }
    }
    return false;
}

std::vector<const BalanceBot::Plan*> BalanceBot::InTurn() const {
    std::vector<const Plan*> inTurn;
    for (const Plan& p : plans_) inTurn.push_back(&p);
    return inTurn;
}

bool BalanceBot::IsTaken(const Ref<GameObject>& who) const {
    return std::find(taken_.begin(), taken_.end(), who) != taken_.end();
}

bool BalanceBot::HasPlan(const std::string& plate) const {
    return std::any_of(plans_.begin(), plans_.end(), [&](const Plan& p) { return p.plate == plate; });
}

const SeenCustomer* BalanceBot::Seen(const Scene& s, const Ref<GameObject>& who) const {
    if (!who) return nullptr;
    for (const SeenCustomer& c : s.customers)
        if (c.who == who) return &c;
    return nullptr;
}

const SeenPlate* BalanceBot::PlateNamed(const Scene& s, const std::string& name) const {
    for (const SeenPlate& p : s.plates)
        if (p.name == name) return &p;
    return nullptr;
}

// Press, a slide over half the drag's time, release, and the rest to settle;
// with taps, a tap at each end instead, the slide's time apart.
void BalanceBot::Drag(Vector3 from, Vector3 to) {
    const std::optional<Vector2> start = PointerDriver::ScreenOf(from), end = PointerDriver::ScreenOf(to);
    if (!start || !end) {
        frames_(1);
        return;
    }
    const int total = std::max(Frames(pace_.dragSeconds), 3);
    const int slide = std::max(total / 2, 1);
    if (pace_.taps) {
        pointer_.Tap(*start);
        frames_(std::max(slide - 2, 0));
        pointer_.Tap(*end);
        frames_(std::max(total - slide - 2, 0));
        return;
    }
    pointer_.Press(*start);
    pointer_.MoveTo(*end, slide);
    pointer_.Release();
    frames_(std::max(total - slide - 2, 0));
}

void BalanceBot::Wait(float seconds) { frames_(Frames(seconds)); }
