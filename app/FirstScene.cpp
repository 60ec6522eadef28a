/*
 * Loads a scene by name, going through Init first when the music player is missing.
 */
#include "app/FirstScene.h"

#include "common/SceneNames.h"
#include "common/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/scene_io/SceneManager.h"

bool NeedsPlayers(const std::string& scene) {
    if (scene == SceneNames::kInit) return false;
    for (const char* name : SceneNames::kAll)
        if (scene == name) return true;
    return false;
}

void LoadSceneWithPlayers(const std::string& scene) {
    // The music player's tag stands for both players: once it is found, Init is skipped.
    if (NeedsPlayers(scene) && !GameObject::FindWithTag(Tags::kMusicPlayer)) SceneManager::LoadNow(SceneNames::kInit);
    SceneManager::LoadNow(scene);
}
