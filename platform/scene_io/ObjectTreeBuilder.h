#pragma once
// Turns the object descriptions of one scene or template file into objects.
// Pass 1 makes every object and component; pass 2 fills the fields, so a field
// may refer to an object further down the file. Internal to scene_io.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/ObjectId.h"
#include "platform/scene_io/NamedMaterials.h"
#include "platform/scene_io/ReferenceResolver.h"
#include "platform/scene_io/SceneJson.h"
#include "platform/scene_io/SourcePlace.h"

class Component;
class GameObject;
class World;
struct FieldInfo;

class ObjectTreeBuilder : public ReferenceResolver {
public:
    // A scene has many top-level objects, and paths start from the top of the file.
    // A template has one root, and paths start below it ("" or "." is the root).
    enum class Kind { Scene, Template };

    ObjectTreeBuilder(std::string file, Kind kind, NamedMaterials materials);

    // `top` is the "objects" array of a scene or the "object" of a template. Also
    // checks the button handlers. Throws SceneFileError; on failure every object
    // it made is destroyed again.
    void Build(const Json& top);
    // For a scene put together from parts: the file each top-level object was
    // written in, by index, so a message names the part that holds the object.
    // Objects past the end of the list belong to the builder's own file.
    void SetFilesOfTopObjects(std::vector<std::string> files) { topFiles_ = std::move(files); }
    const std::vector<GameObject*>& Roots() const { return roots_; }
    void DestroyAll();

    GameObject* FindObject(const std::string& path, std::string& problem) override;
    const Material* FindMaterial(const std::string& name, std::string& problem) override;

private:
    struct PendingField {
        Component* component;
        const FieldInfo* info;
        const Json* value;
        SourcePlace place;
    };
    struct HandlerList {
        GameObject* object;
        const Json* names;
        SourcePlace place;
    };

    void BuildAll(const Json& top);
    // `at` is where the description sits (the parent's "children[i]", or "objects[i]").
    GameObject* BuildObject(const Json& desc, GameObject* parent, const SourcePlace& at);
    std::string ReadName(const Json& desc, const SourcePlace& at);
    void ReadTransform(GameObject* o, const Json& desc, const SourcePlace& place);
    void ReadFlags(GameObject* o, const Json& desc, const SourcePlace& place);
    void AddComponent(GameObject* o, const Json& entry, const SourcePlace& place);
    void FillFields();
    void CheckHandlers() const;
    std::string MissingObjectHint(const std::string& path) const;

    World& world_;
    std::string file_;
    std::vector<std::string> topFiles_;
    Kind kind_;
    NamedMaterials materials_;
    std::vector<GameObject*> roots_;
    std::vector<ObjectId> rootIds_;  // to destroy safely after a failure
    std::vector<PendingField> pending_;
    std::vector<std::pair<Component*, SourcePlace>> built_;  // every component, where the file gives it
    std::vector<HandlerList> handlerLists_;
    std::unordered_map<std::string, std::vector<GameObject*>> byPath_;
    std::unordered_map<const GameObject*, std::string> pathOf_;             // reference path of each object
    std::unordered_map<std::string, std::vector<std::string>> childNames_;  // by parent's path
};
