#include "platform/scene_io/SceneFileLoader.h"

#include "platform/core/World.h"
#include "platform/scene_io/AssetPaths.h"
#include "platform/scene_io/NamedMaterials.h"
#include "platform/scene_io/ObjectTreeBuilder.h"
#include "platform/scene_io/SceneFileError.h"
#include "platform/scene_io/SceneJson.h"
#include "platform/scene_io/Templates.h"

namespace {
// Awake waits while objects are being built, even if the build throws.
class BuildScope {
public:
    BuildScope() : world_(World::Current()) { world_.BeginBuild(); }
    ~BuildScope() { world_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    World& world_;
};

// Reads the file and checks its outer shape: {"materials"?: {...}, `body`: ...}.
Json ReadDocument(const std::string& path, const std::string& shown, const char* body, const char* bodyShape,
                  bool mayInclude) {
    Json doc = ReadJsonFile(path, shown);
    const std::string shape = std::string("{\"") + body + "\": " + bodyShape + ", \"materials\": {...}}";
    if (!doc.is_object()) throw SceneFileError(shown + ": expected " + shape + ", got " + ShortJson(doc));
    if (mayInclude) RejectUnknownKeys(doc, {body, "materials", "include"}, shown);
    else RejectUnknownKeys(doc, {body, "materials"}, shown);
    if (!doc.contains(body))
        throw SceneFileError(shown + ": the file has no \"" + body + "\" (expected " + shape + ")");
    NamedMaterials::Shared();  // a broken shared file is reported even where no material uses it
    return doc;
}

// A big scene may be written in parts: {"include": ["GameKitchen"]} appends the
// objects and materials of assets/scenes/parts/GameKitchen.json, so paths and
// references work across the parts as in one file. A part includes nothing itself.
// `fileOfObject` gets the file each top-level object came from.
void MergeParts(Json& doc, std::string& shown, std::vector<std::string>& fileOfObject) {
    if (!doc.contains("include")) return;
    const Json& names = doc["include"];
    if (!names.is_array()) throw SceneFileError(shown + ": \"include\" must be a list of part names");
    if (!doc["objects"].is_array()) return;  // the builder reports the shape
    // The objects are moved, not copied: the documents go once merged.
    Json merged = std::move(doc["objects"]);
    fileOfObject.assign(merged.size(), shown);
    Json materials = doc.value("materials", Json::object());
    for (const Json& name : names) {
        if (!name.is_string() || !Templates::IsValidName(name.get<std::string>()))
            throw SceneFileError(shown + ": \"include\" has " + ShortJson(name) +
                                 "; a part name has only letters, digits, '-' and '_'");
        const std::string file = AssetPaths::ScenePartFile(name.get<std::string>());
        const std::string partShown = AssetPaths::Display(file);
        Json part = ReadDocument(file, partShown, "objects", "[...]", false);
        if (!part["objects"].is_array()) throw SceneFileError(partShown + ": \"objects\" must be a list");
        for (Json& o : part["objects"]) {
            merged.push_back(std::move(o));
            fileOfObject.push_back(partShown);
        }
        const Json partMaterials = part.value("materials", Json::object());
        for (const auto& [key, value] : partMaterials.items()) {
            if (materials.contains(key))
                throw SceneFileError(partShown + ": material \"" + key + "\" is already defined by " + shown);
            materials[key] = value;
        }
        shown += " + " + partShown;
    }
    doc["objects"] = std::move(merged);
    doc["materials"] = std::move(materials);
    doc.erase("include");
}

std::vector<GameObject*> Load(const std::string& path, ObjectTreeBuilder::Kind kind) {
    std::string shown = AssetPaths::Display(path);
    const bool scene = kind == ObjectTreeBuilder::Kind::Scene;
    const char* body = scene ? "objects" : "object";
    Json doc = ReadDocument(path, shown, body, scene ? "[...]" : "{...}", scene);
    std::vector<std::string> fileOfObject;
    if (scene) MergeParts(doc, shown, fileOfObject);
    ObjectTreeBuilder builder(shown, kind, NamedMaterials::Parse(doc.value("materials", Json()), shown));
    builder.SetFilesOfTopObjects(std::move(fileOfObject));
    BuildScope scope;
    builder.Build(doc[body]);
    return builder.Roots();
}
}  // namespace

std::vector<GameObject*> SceneFileLoader::LoadScene(const std::string& path) {
    return Load(path, ObjectTreeBuilder::Kind::Scene);
}

GameObject* SceneFileLoader::LoadTemplate(const std::string& path) {
    return Load(path, ObjectTreeBuilder::Kind::Template).front();
}
