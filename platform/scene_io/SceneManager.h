#pragma once
// Scenes by name. A name is looked up in the table of scenes the game registers
// as it starts (RegisterScene: a name and its file under assets/scenes/); it
// never becomes a path. Tests and the runner may add fixture scenes kept
// elsewhere with RegisterSceneFile. The table, the active scene and any pending
// load belong to the current Engine.
#include <string>
#include <vector>

#include "platform/scene_io/SceneFileError.h"

class World;

class SceneManager {
public:
    // Hooks the scene manager into the world's frame (the scene-load phase), makes
    // UI buttons call their onClick handlers, and forgets the active scene and any
    // pending request of an earlier World.
    static void Install(World& world);
    // Asks for a scene load at the end of this frame. An unknown name is an error
    // reported at once (SceneFileError).
    static void LoadScene(const std::string& name);
    // Loads now: destroys every object not kept across scene loads, tells the
    // Engine's scene-load listeners, builds the scene, runs Awake. Throws SceneFileError, leaving no part of the new
    // scene. Called from an Awake of a scene being loaded, it waits for the end of the frame.
    static void LoadNow(const std::string& name);
    // Asks for the active scene to be loaded again at the end of this frame.
    static void ReloadActiveScene();
    static const std::string& ActiveSceneName();
    static bool IsKnownScene(const std::string& name);
    // The file a scene name stands for. An unknown name is an error (SceneFileError).
    static std::string FilePath(const std::string& name);
    // Every name in the table, in the order it was registered.
    static std::vector<std::string> KnownScenes();
    // Adds a scene of the game to the table: `fileName` is a file in the assets'
    // scenes/ folder ("Shop.json"), looked up there when the scene loads. A name
    // with a folder in it is refused (SceneFileError). Registering a name again
    // replaces its file.
    static void RegisterScene(const std::string& name, const std::string& fileName);
    // Adds a scene name to the table, backed by a file outside assets/scenes/.
    static void RegisterSceneFile(const std::string& name, const std::string& path);

    // The folder holding scenes/, templates/ and materials.json: the one given
    // here, else $BISTRO_ASSETS, else the source tree's assets/. "" restores the default.
    static void SetAssetsRoot(const std::string& path);
    static std::string AssetsRoot();
};
