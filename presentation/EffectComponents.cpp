/*
 * Ties the effect components to the text names they are registered under. Each string is
 * independent of the C++ class name, so a class can be renamed while its registered name stays the
 * same.
 */
#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"
#include "presentation/CoinReward.h"
#include "presentation/EnvironmentManager.h"
#include "presentation/FastDestroy.h"
#include "presentation/TextMeshController.h"
#include "presentation/TextureScroller.h"

void RegisterEffectComponents() {
    ComponentRegistry::Register<CoinReward>("CoinReward");
    ComponentRegistry::Register<TextMeshController>("TextMeshController");
    ComponentRegistry::Register<TextureScroller>("TextureScroller");
    ComponentRegistry::Register<FastDestroy>("FastDestroy");
    ComponentRegistry::Register<EnvironmentManager>("EnvironmentManager");
}
