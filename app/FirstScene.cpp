/*
 * Loads a scene by name, with "Init" ahead of it when the scene is on a fixed list and no object
 * carries the music player tag.
 */
#include "app/FirstScene.h"

#include "common/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/scene_io/SceneManager.h"

bool NeedsPlayers(const std::string& scene) {
    for (const char* name : {"Menu", "LevelSelection", "Shop", "BuyCoinPack", "Game"})
        if (scene == name) return true;
    return false;
}

void LoadSceneWithPlayers(const std::string& scene) {
    if (NeedsPlayers(scene) && !GameObject::FindWithTag(Tags::kMusicPlayer)) SceneManager::LoadNow("Init");
    SceneManager::LoadNow(scene);
}
