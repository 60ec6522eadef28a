#pragma once
// Scenes by name. A name is looked up in a fixed table of scene files under
// assets/scenes/; it never becomes a path. Tests and the runner may add entries
// to the table (fixture scenes) with RegisterSceneFile.
#include <stdexcept>
#include <string>

class World;

// A scene or template file that cannot be used: the message names the file, the
// object path, the component and the field.
class SceneFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SceneManager {
public:
    // Hooks the scene manager into the world's frame (the scene-load phase).
    static void Install(World& world);
    // Asks for a scene load at the end of this frame. An unknown name is an error
    // reported at once (SceneFileError).
    static void LoadScene(const std::string& name);
    // Loads now: destroys every object not kept across scene loads, builds the
    // scene, runs Awake. Throws SceneFileError.
    static void LoadNow(const std::string& name);
    static void ReloadActiveScene();
    static const std::string& ActiveSceneName();
    static bool IsKnownScene(const std::string& name);
    // Adds a scene name to the table, backed by a file outside assets/scenes/.
    static void RegisterSceneFile(const std::string& name, const std::string& path);
};
