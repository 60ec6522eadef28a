#pragma once
// The real "Game" scene played in a test: starting a free-play, career or
// tutorial game, the kitchen moves a player makes with the pointer (an
// ingredient to a plate, to the grill), the customers, what sounded, and frames
// of an exact length. Every pointer move goes through GameHarness, so it is the
// same pointer the automation scripts drive.
#include <functional>
#include <string>
#include <vector>

#include "tests/support/GameHarness.h"

class CustomerController;
class MainGameController;
class PlateController;

class GameScene : public GameHarness {
public:
    using GameHarness::GameHarness;

    // The lift of a carried ingredient above the pointer.
    static constexpr float kIngredientLift = 0.55f;

    // --- Starting a game ---------------------------------------------------

    // Loads "Game" as a free-play game and waits until its countdown is over. The
    // music and sound-effect players come first, as "Init" would make them.
    void StartFreePlay();
    // Loads "Game" as the tutorial (started at once, no countdown).
    void StartTutorial();
    // What a career level button leaves in the store before "Game" loads.
    void SetCareerLevel(int goal, int seconds, const std::vector<int>& dishNumbers, bool candy);
    // SetCareerLevel, then loads "Game": the level's countdown has just begun.
    void LoadCareer(int goal, int seconds, const std::vector<int>& dishNumbers, bool candy);
    // The music player and the sound-effect player, made by loading "Init" (which
    // replaces the scene in use) unless they exist already; returns the music player.
    GameObject* AddAudioPlayers();

    // --- The kitchen -------------------------------------------------------

    static std::string DispenserName(int id);
    // Where the pointer must be for a carried ingredient to sit over `spot`.
    static Vector3 PointerFor(Vector3 spot);
    // The ingredient the player is carrying from a dispenser, or null.
    static GameObject* IngredientInHand();
    // Every ingredient the plate holds, bottom first.
    static std::vector<GameObject*> ItemsOn(GameObject* plate);
    PlateController* Plate(const std::string& name) const;

    // Takes ingredient `id` and lets go with the ingredient right over the plate;
    // then waits for the dispenser to re-arm. A raw ingredient is cooked on the
    // grill on the way (see CookOnGrill).
    void PutOnPlate(int id, const std::string& plate);
    // Drags raw ingredient `id` onto the grill; returns it (null if it did not stay).
    GameObject* PutOnGrill(int id);
    // Lets the ingredient on the grill cook (a little over the cooking time).
    void CookOnGrill(GameObject* ingredient);

    // --- The customers -----------------------------------------------------

    static MainGameController* Controller();
    // Customers that have not started to leave, in tag-search order.
    static std::vector<CustomerController*> Customers();
    // Waits (at most `seconds`) until `count` customers sit at their seats; returns
    // them in tag-search order.
    std::vector<CustomerController*> WaitForSeatedCustomers(size_t count, float seconds = 40);
    // A copy of a customer template placed as the controller would place it, with
    // `setup` applied to its fields before the customer wakes and chooses its order.
    CustomerController* SpawnCustomer(const std::string& templateName, Vector3 seat, int seatIndex = 0,
                                      const std::function<void(CustomerController&)>& setup = {});
    // Makes the customer want only its dish (no drink), so that a right plate pays.
    static void OrdersOnlyItsDish(CustomerController* customer);

    // --- What sounded ------------------------------------------------------

    // The effect ids played as one-shots so far, in order.
    std::vector<int> EffectsPlayed();
    // How many times sound effect `sfxID` has played so far.
    int TimesPlayed(int sfxID);
    bool Played(int sfxID);

    // --- Time --------------------------------------------------------------

    // Frames of exactly 1/64 s, so game times and tips come out as exact figures.
    // The pointer is not read in them.
    void StepExact(int frames);
};
