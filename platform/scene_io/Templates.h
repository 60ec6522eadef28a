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

    // Letters, digits, '-' and '_' only, so a name can never reach outside templates/.
    static bool IsValidName(const std::string& name);
    // Whether assets/templates/<name>.json exists (for a valid name).
    static bool Exists(const std::string& name);
    // Whether the template is being built right now (one that refers back to itself).
    static bool IsLoading(const std::string& name);
};
