#pragma once
// A quick player in the real "Game" scene: reads each seated customer's order
// (the dish's ingredients in stacking order, and its drink), builds the dish on
// a free plate through the pointer (raw ingredients grilled on the way, the next
// one on the grill while the stack grows), brews coffee when it is asked for,
// and carries the drink and the plate to the customer. Nothing is set on the
// game's objects: every move is a drag of the GameScene's pointer.
#include <string>

#include "tests/support/GameScene.h"

class CustomerController;

class QuickCook {
public:
    explicit QuickCook(GameScene& h) : h_(h) {}

    // Serves customer after customer until the game ends or `seconds` of game
    // time have passed; true when the game ended.
    bool ServeUntilTheEnd(float seconds);
    // Serves one seated customer: the drink and the dish it still waits for.
    void Serve(CustomerController* customer);

private:
    // The seated customer who has the least patience left, or null.
    CustomerController* NextCustomer() const;
    // A plate that is back on the counter, empty and free to carry; "" if none.
    std::string FreePlate() const;
    void BuildDish(const std::vector<int>& ingredients, const std::string& plate);
    // Drags raw ingredient `id` onto the grill; false if it did not stay.
    bool StartGrilling(int id);
    // Waits until what lies on the grill is cooked and lands it on the plate.
    void LandFromGrill(const std::string& plate);
    void StackReady(int id, const std::string& plate);
    void HandDrink(CustomerController* customer, int drinkId);
    void HandPlate(CustomerController* customer, const std::string& plate);
    // A plate still holding a dish nobody took goes to the trash bin.
    void ClearPlates();
    bool Finished() const;

    GameScene& h_;
};
