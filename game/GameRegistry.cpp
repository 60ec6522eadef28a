/*
 * Fills the engine's registries by calling each subsystem's own function, the sounds first and the
 * components after.
 */
#include "game/GameRegistry.h"

void RegisterGame() {
    RegisterGameSounds();
    RegisterGameControlComponents();
    RegisterCustomerComponents();
    RegisterKitchenComponents();
    RegisterPlateComponents();
    RegisterDrinkComponents();
    RegisterTutorialComponents();
    RegisterMenuComponents();
    RegisterAudioComponents();
    RegisterEffectComponents();
}
