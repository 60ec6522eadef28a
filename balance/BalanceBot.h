#pragma once
// A player for the balance runs: it looks at the restaurant as a player does
// (kitchen_view), decides what its hand does next and does it through the same
// PointerDriver the automation runner uses, at the pace it is given. Each drag
// takes the pace's seconds (press, slide, release, settle) and each new order
// is read before the bot acts on it. One at a time, it takes on a customer only
// when the last one has all it asked for; in parallel it works up to three
// plates and uses the grill's and the coffee maker's time for other work.
#include <functional>
#include <string>
#include <vector>

#include "balance/BalancePace.h"
#include "balance/KitchenView.h"

class PointerDriver;

class BalanceBot {
public:
    // `frames(n)` lets n frames of the game pass.
    BalanceBot(PointerDriver& pointer, std::function<void(int)> frames, BalancePace pace);

    // Makes one move, or lets a frame pass when there is nothing to do.
    void Act();

private:
    // A plate the bot builds a dish on, and the customer it is for.
    struct Plan {
        std::string plate;
        Ref<GameObject> customer;
        std::vector<int> dish;
    };
    struct Scene {
        std::vector<SeenCustomer> customers;
        std::vector<SeenPlate> plates;
        SeenStation grill;
        SeenStation coffee;
    };

    void Forget(const Scene& s);
    bool TendGrill(const Scene& s);
    bool DeliverDish(const Scene& s);
    bool StartCoffee(const Scene& s);
    bool StartGrilling(const Scene& s);
    bool StackReady(const Scene& s);
    bool HandDrink(const Scene& s);
    bool GiveCandy(const Scene& s);
    bool TakeOn(const Scene& s);
    // A free plate for `dish`: the one holding the most of its start; "" if none.
    std::string PlateFor(const Scene& s, const std::vector<int>& dish) const;
    bool TrashUnwanted(const Scene& s);

    // The plans in the order their customers were taken on: the oldest dish is
    // finished first, and the others fill the time it waits for the grill.
    std::vector<const Plan*> InTurn() const;
    bool IsTaken(const Ref<GameObject>& who) const;
    bool HasPlan(const std::string& plate) const;
    const SeenCustomer* Seen(const Scene& s, const Ref<GameObject>& who) const;
    const SeenPlate* PlateNamed(const Scene& s, const std::string& name) const;

    // A drag of the pace's length between two world positions.
    void Drag(Vector3 from, Vector3 to);
    void Wait(float seconds);

    PointerDriver& pointer_;
    std::function<void(int)> frames_;
    BalancePace pace_;
    std::vector<Plan> plans_;
    std::vector<Ref<GameObject>> taken_;    // customers being served
    std::vector<Ref<GameObject>> candied_;  // customers already given a candy
};
