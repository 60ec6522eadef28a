#pragma once
// What a field reader asks of the file being loaded: objects by path and
// materials by name. Each returns null and says why in `problem` when it finds nothing.
#include <string>

class GameObject;
struct Material;

class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual GameObject* FindObject(const std::string& path, std::string& problem) = 0;
    virtual const Material* FindMaterial(const std::string& name, std::string& problem) = 0;
};
