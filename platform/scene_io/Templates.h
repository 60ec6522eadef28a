#pragma once
// Templates: object trees loaded from assets/templates/<name>.json once per run and
// kept out of the scene; game code copies them with Instantiate.
#include <string>

class GameObject;

class Templates {
public:
    // The template's root, loading it on first use. Throws SceneFileError.
    static GameObject* Get(const std::string& name);
};
