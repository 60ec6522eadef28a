#pragma once
// Reading the menu screens in a test: what a label shows, whether a button can
// be pressed, which scene is up; and starting the application as a player does.
#include <string>

#include "tests/support/GameScene.h"

namespace menu_screens {

// The text shown by the label on the object `name` (the object's own Text or
// that of its child "Label").
std::string TextOf(const std::string& name);
// The button on `name` takes presses.
bool Interactable(const std::string& name);
std::string ActiveScene();
// Opens "Init" as the application does and waits until the main menu is up;
// once the players exist, opens the menu itself.
void StartApplication(GameScene& h);
// Clicks a button and lets the menu's delay pass, so that its scene is up.
void ClickAndWait(GameScene& h, const std::string& button, float seconds = 0.3f);

}  // namespace menu_screens
