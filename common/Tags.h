#pragma once
// Every tag the game and its scene files use, in one place. The names are what
// scene and template files hold, so they never change. kAll is the full list,
// for telling a tag the game knows from a misspelt one.
#include <array>

namespace Tags {

// Objects without a tag (the engine's default); also given to an object that
// must drop out of tag searches, such as a customer walking off.
inline constexpr const char* kUntagged = "Untagged";
// The game scene's controller.
inline constexpr const char* kGameController = "GameController";
// The camera the game draws through.
inline constexpr const char* kMainCamera = "MainCamera";
// The music player that lives for the whole run.
inline constexpr const char* kMusicPlayer = "MusicPlayer";
// The holder of the pause panel.
inline constexpr const char* kPausePanelUI = "PausePanelUI";
// Where flying reward coins land.
inline constexpr const char* kDummyCoinCollectionTarget = "DummyCoinCollectionTarget";
// A customer that may still be served.
inline constexpr const char* kCustomer = "customer";
// A serving plate on the counter.
inline constexpr const char* kServerPlate = "serverPlate";
// The grill.
inline constexpr const char* kGrill = "grill";
// The trash bin.
inline constexpr const char* kTrashbin = "trashbin";
// An ingredient dispenser.
inline constexpr const char* kIngredient = "ingredient";
// An ingredient ready for a plate (carried or stacked on one).
inline constexpr const char* kDeliveryQueueItem = "deliveryQueueItem";
// A raw ingredient, on its way to the grill.
inline constexpr const char* kRawIngredient = "rawIngredient";
// The candy dispenser.
inline constexpr const char* kCandy = "candy";
// A burnt ingredient, which only the trash bin takes.
inline constexpr const char* kOverburnedIngredient = "overburnedIngredient";
// A candy in the player's hand.
inline constexpr const char* kDeliveryCandy = "deliveryCandy";
// A drink in the player's hand, ready to be served.
inline constexpr const char* kDeliverySideRequest = "deliverySideRequest";
// A drink dispenser, and a brewed drink waiting in the coffee maker.
inline constexpr const char* kSideRequest = "sideRequest";
// Coffee beans on their way to the coffee maker, and brewing in it.
inline constexpr const char* kRawSideRequest = "rawSideRequest";
// The coffee maker.
inline constexpr const char* kCoffeeMaker = "coffeeMaker";

inline constexpr auto kAll = std::to_array<const char*>({
    kUntagged,       kGameController,       kMainCamera,
    kMusicPlayer,    kPausePanelUI,         kDummyCoinCollectionTarget,
    kCustomer,       kServerPlate,          kGrill,
    kTrashbin,       kIngredient,           kDeliveryQueueItem,
    kRawIngredient,  kDeliveryCandy,        kDeliverySideRequest,
    kCandy,          kOverburnedIngredient, kSideRequest,
    kRawSideRequest, kCoffeeMaker,
});

}  // namespace Tags
