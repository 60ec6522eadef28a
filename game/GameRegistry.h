#pragma once
// Everything the game adds to the engine before the first scene opens: its
// behaviours (so scene files can name them) and its synthesised sounds. Each
// subsystem keeps its own list; RegisterGame calls them all.
void RegisterGame();

void RegisterGameControlComponents();  // game/
void RegisterCustomerComponents();     // customers/
void RegisterKitchenComponents();      // kitchen/
void RegisterPlateComponents();        // serving/ plates
void RegisterDrinkComponents();        // serving/ drinks and candy
void RegisterTutorialComponents();     // tutorial/
void RegisterMenuComponents();         // menus/
void RegisterAudioComponents();        // presentation/ music, sound effects, switches
void RegisterEffectComponents();       // presentation/ visual effects
void RegisterGameSounds();             // presentation/ synthesised clips
