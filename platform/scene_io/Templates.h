#pragma once
// Templates: object trees loaded from assets/templates/<name>.json once per run and
// kept out of the scene; game code copies them with Instantiate.
#include <string>

class GameObject;

class Templates {
public:
    // The template's root, loading it on first use. Throws SceneFileError. The
    // root never ticks, is never found by name or tag, and never runs Awake.
    static GameObject* Get(const std::string& name);

    // Another scene's objects, built apart as a template is, under one root
    // named after the scene, loaded on first use: what that scene's author set
    // can be read from a scene that is not it (the game reads the career map's
    // levels). Nothing in it wakes, ticks, is drawn or found. Throws SceneFileError.
    static GameObject* SceneApart(const std::string& sceneName);

    // Letters, digits, '-' and '_' only, so a name can never reach outside templates/.
    static bool IsValidName(const std::string& name);
    // Whether assets/templates/<name>.json exists (for a valid name).
    static bool Exists(const std::string& name);
    // Whether the template is being built right now (one that refers back to itself).
    static bool IsLoading(const std::string& name);
};
