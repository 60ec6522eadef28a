/*
 * Enters TutorialManager in the component registry under its own name.
 */
#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"
#include "tutorial/TutorialManager.h"

void RegisterTutorialComponents() { ComponentRegistry::Register<TutorialManager>("TutorialManager"); }
