/*
 * Looks for an object tagged as the music player and loads the start-up scene when there is none.
 */
#include "menus/InitLoader.h"

#include "common/SceneNames.h"
#include "common/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/scene_io/SceneManager.h"

void InitLoader::Awake() {
    if (!GameObject::FindWithTag(Tags::kMusicPlayer)) SceneManager::LoadScene(SceneNames::kInit);
}
