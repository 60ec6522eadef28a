/*
 * Fills the engine's tables so that scenes can be loaded: component types under string names,
 * scene names with their files, tags and sounds. RegisterGame is the entry point; it calls one
 * small function for each area of the game, then installs the game state and the comfort settings.
 * A string here ties a C++ type to the text in scene files, so renaming a class must leave its
 * string alone unless those files change too.
 */
#include "app/GameRegistry.h"

#include "common/GameState.h"
#include "common/SceneNames.h"
#include "common/Tags.h"
#include "customers/CustomerController.h"
#include "customers/ProductManager.h"
#include "game/CountdownDisplay.h"
#include "game/MainGameController.h"
#include "kitchen/GrillController.h"
#include "kitchen/IngredientsController.h"
#include "kitchen/ProductMover.h"
#include "menus/CareerMapManager.h"
#include "menus/CoinpackProperties.h"
#include "menus/InitLoader.h"
#include "menus/InitManager.h"
#include "menus/MenuController.h"
#include "menus/MissionButtonController.h"
#include "menus/MoneyController.h"
#include "menus/NextMissionButton.h"
#include "menus/PauseManager.h"
#include "menus/ShopController.h"
#include "menus/ShopItemProperties.h"
#include "menus/UIController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/scene_io/SceneManager.h"
#include "platform/scene_io/SceneTags.h"
#include "presentation/ButtonStateController.h"
#include "presentation/CoinReward.h"
#include "presentation/ComfortSettings.h"
#include "presentation/HiddenWithoutVibration.h"
#include "presentation/TapToPlaceHighlight.h"
#include "presentation/EnvironmentManager.h"
#include "presentation/FastDestroy.h"
#include "presentation/GameSounds.h"
#include "presentation/MusicPlayer.h"
#include "presentation/OutcomeFeedback.h"
#include "presentation/SfxPlayer.h"
#include "presentation/TextMeshController.h"
#include "presentation/TextureScroller.h"
#include "serving/CandyController.h"
#include "serving/CandyMover.h"
#include "serving/CoffeeMakerController.h"
#include "serving/PlateController.h"
#include "serving/SideRequestMover.h"
#include "serving/SideRequestsController.h"
#include "serving/TrashBinController.h"
#include "tutorial/TutorialManager.h"

namespace {
// The seat table that the state dump and the seat invariant read lives in MainGameController, so a
// scene without that component has no seats to dump or check.
void RegisterGameControl() {
    ComponentRegistry::Register<MainGameController>("MainGameController");
    ComponentRegistry::Register<CountdownDisplay>("CountdownDisplay");
}

// A CustomerController carries its own seat number, which the seat invariant compares with the
// game controller's table.
void RegisterCustomers() {
    ComponentRegistry::Register<CustomerController>("CustomerController");
    ComponentRegistry::Register<ProductManager>("ProductManager");
}

// The template argument picks the type and the string is only its key, so the compiler does not
// notice when the two do not match.
void RegisterKitchen() {
    ComponentRegistry::Register<IngredientsController>("IngredientsController");
    ComponentRegistry::Register<ProductMover>("ProductMover");
    ComponentRegistry::Register<GrillController>("GrillController");
}

// The candy dispenser is registered here once its behaviour exists; scenes
// cannot name it before that.
void RegisterServing() {
    // PlateController keeps both a count and a list of ingredients, and the plate invariant
    // expects them to agree after a frame.
    ComponentRegistry::Register<PlateController>("PlateController");
    ComponentRegistry::Register<TrashBinController>("TrashBinController");
    ComponentRegistry::Register<SideRequestMover>("SideRequestMover");
    ComponentRegistry::Register<CandyController>("CandyController");
    ComponentRegistry::Register<CandyMover>("CandyMover");
    ComponentRegistry::Register<SideRequestsController>("SideRequestsController");
    ComponentRegistry::Register<CoffeeMakerController>("CoffeeMakerController");
}

void RegisterTutorial() { ComponentRegistry::Register<TutorialManager>("TutorialManager"); }

// A new behaviour needs its header included above and a line here; without the line the code still
// builds, but scene files cannot name it.
void RegisterMenus() {
    ComponentRegistry::Register<PauseManager>("PauseManager");
    ComponentRegistry::Register<UIController>("UIController");
    ComponentRegistry::Register<InitLoader>("InitLoader");
    ComponentRegistry::Register<InitManager>("InitManager");
    ComponentRegistry::Register<MenuController>("MenuController");
    ComponentRegistry::Register<CareerMapManager>("CareerMapManager");
    ComponentRegistry::Register<MissionButtonController>("MissionButtonController");
    ComponentRegistry::Register<NextMissionButton>("NextMissionButton");
    ComponentRegistry::Register<ShopController>("ShopController");
    ComponentRegistry::Register<ShopItemProperties>("ShopItemProperties");
    ComponentRegistry::Register<MoneyController>("MoneyController");
    ComponentRegistry::Register<CoinpackProperties>("CoinpackProperties");
}

// Besides the two players this adds ButtonStateController and HiddenWithoutVibration.
// LoadSceneWithPlayers loads Init to get the players made, which needs their types registered by
// then.
void RegisterAudio() {
    ComponentRegistry::Register<MusicPlayer>("MusicPlayer");
    ComponentRegistry::Register<SfxPlayer>("SfxPlayer");
    ComponentRegistry::Register<ButtonStateController>("ButtonStateController");
    ComponentRegistry::Register<HiddenWithoutVibration>("HiddenWithoutVibration");
}

// Each scene of the game and its file under assets/scenes/.
void RegisterScenes() {
    // Init must stay registered, because LoadSceneWithPlayers loads it ahead of another scene when
    // the music player is missing. NeedsPlayers looks in SceneNames::kAll and not in this table,
    // so a scene registered here but left out of kAll opens directly, without Init first.
    SceneManager::RegisterScene(SceneNames::kInit, "Init.json");
    SceneManager::RegisterScene(SceneNames::kMenu, "Menu.json");
    SceneManager::RegisterScene(SceneNames::kLevelSelection, "LevelSelection.json");
    SceneManager::RegisterScene(SceneNames::kShop, "Shop.json");
    SceneManager::RegisterScene(SceneNames::kBuyCoinPack, "BuyCoinPack.json");
    SceneManager::RegisterScene(SceneNames::kGame, "Game.json");
}

void RegisterEffects() {
    ComponentRegistry::Register<CoinReward>("CoinReward");
    ComponentRegistry::Register<TapToPlaceHighlight>("TapToPlaceHighlight");
    ComponentRegistry::Register<TextMeshController>("TextMeshController");
    ComponentRegistry::Register<TextureScroller>("TextureScroller");
    ComponentRegistry::Register<FastDestroy>("FastDestroy");
    ComponentRegistry::Register<OutcomeFeedback>("OutcomeFeedback");
    ComponentRegistry::Register<EnvironmentManager>("EnvironmentManager");
}
}  // namespace

// Component names are distinct across the groups, and a new one must be too: the name is what
// tells behaviours apart in a scene file.
void RegisterGame() {
    RegisterGameSounds();
    RegisterGameControl();
    RegisterCustomers();
    RegisterKitchen();
    RegisterServing();
    RegisterTutorial();
    RegisterMenus();
    RegisterAudio();
    RegisterEffects();
    RegisterScenes();
    // Tags come from the shared table, so one added to Tags::kAll is registered without a change
    // here.
    for (const char* tag : Tags::kAll) SceneTags::Register(tag);
    // The state dump and the money invariant read the game's state through Session(), so it has to
    // be in place before a frame is dumped or checked.
    InstallGameState();
    ComfortSettings::Install();
}
