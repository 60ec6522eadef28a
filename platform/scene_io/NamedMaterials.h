#pragma once
// Materials that scene authors name once and use by name in any material field:
// a file's own "materials" table and the shared assets/materials.json. Internal to scene_io.
#include <map>
#include <string>

#include "platform/core/Material.h"
#include "platform/scene_io/SceneJson.h"

class NamedMaterials {
public:
    // Reads {"Name": {"color": ..., "texture": ..., "offset": ...}, ...}; each
    // material's name is its key. Throws SceneFileError naming `file` and the material.
    static NamedMaterials Parse(const Json& table, const std::string& file);
    // assets/materials.json ({"materials": {...}}), read once per assets folder;
    // empty when the file does not exist.
    static const NamedMaterials& Shared();

    const Material* Find(const std::string& name) const;
    bool Empty() const { return byName_.empty(); }
    // "A, B, C" for messages.
    std::string Names() const;

private:
    std::map<std::string, Material> byName_;
};
