#pragma once
// Reads one scene or template file and builds its objects, with Awake held back
// until the caller runs it. Throws SceneFileError; after a failure nothing the
// file made is left in the world.
#include <string>
#include <vector>

class GameObject;

class SceneFileLoader {
public:
    // {"materials": {...}, "objects": [...]}: returns the top-level objects in file order.
    static std::vector<GameObject*> LoadScene(const std::string& path);
    // {"materials": {...}, "object": {...}}: returns the root, not yet marked as a template.
    static GameObject* LoadTemplate(const std::string& path);
};
