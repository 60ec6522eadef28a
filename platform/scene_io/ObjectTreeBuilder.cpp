/*
 * Turns the parsed JSON of one file into GameObjects and answers the path and material lookups
 * that field readers make meanwhile. BuildObject walks the descriptions depth first, creating
 * objects and components, recording reference paths and queueing component fields as pointers into
 * the JSON. FillFields then reads that queue with the builder itself as resolver, and
 * CheckHandlers goes over the handler names last. The JSON must therefore stay alive and unmoved
 * until Build returns. The path tables and queues are not cleared afterwards, so a builder serves
 * one Build call.
 */
#include "platform/scene_io/ObjectTreeBuilder.h"

#include "platform/core/World.h"
#include "platform/scene_io/HandlerBinding.h"
#include "platform/scene_io/JsonFieldReader.h"
#include "platform/scene_io/SceneFileError.h"
#include "platform/scene_io/SceneTags.h"

namespace {
constexpr size_t kListedNames = 12;

// Marks a cut list: 14 names with a limit of 12 give twelve names and then ", ...", while exactly
// 12 give no dots.
std::string JoinNames(const std::vector<std::string>& names, size_t limit = kListedNames) {
    std::string out;
    for (size_t i = 0; i < names.size() && i < limit; ++i) out += (i ? ", " : "") + names[i];
    if (names.size() > limit) out += ", ...";
    return out;
}

// Passes the full count as the limit, so the list is not cut. "enabled" is added only when the
// type lacks a field of that name, or it would appear twice.
std::string FieldNames(const ComponentType& type) {
    std::vector<std::string> names;
    for (const FieldInfo& f : type.fields) names.push_back(f.name);
    if (!type.FindField("enabled")) names.push_back("enabled");  // every component can be switched off
    return JoinNames(names, names.size());
}

std::string Indexed(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }
}  // namespace

ObjectTreeBuilder::ObjectTreeBuilder(std::string file, Kind kind, NamedMaterials materials)
    : world_(World::Current()), file_(std::move(file)), kind_(kind), materials_(std::move(materials)) {}

void ObjectTreeBuilder::Build(const Json& top) {
    try {
        BuildAll(top);
        FillFields();
        CheckHandlers();
    } catch (...) {
        // Exceptions of other types than SceneFileError also come through here, so the half-built
        // objects go before the caller sees the error.
        DestroyAll();
        throw;
    }
}

void ObjectTreeBuilder::DestroyAll() {
    // Only roots are held, so children have to go with their root. Resolving by id skips a root
    // that vanished while an earlier one was being destroyed.
    for (ObjectId id : rootIds_)
        if (GameObject* root = world_.Resolve(id)) world_.DestroyNow(root);
    roots_.clear();
    rootIds_.clear();
}

void ObjectTreeBuilder::BuildAll(const Json& top) {
    SourcePlace fileTop{file_, "", "", "", ""};
    if (kind_ == Kind::Template) {
        BuildObject(top, nullptr, fileTop.WithField("object"));
        return;
    }
    if (!top.is_array())
        throw SceneFileError(fileTop.Message("\"objects\" should be an array of objects, got " + ShortJson(top)));
    for (size_t i = 0; i < top.size(); ++i) {
        SourcePlace at = fileTop.WithField(Indexed("objects", i));
        // BuildObject hands this file name down to the children, so setting it here covers
        // messages about the whole subtree.
        if (i < topFiles_.size()) at.file = topFiles_[i];
        BuildObject(top[i], nullptr, at);
    }
}

std::string ObjectTreeBuilder::ReadName(const Json& desc, const SourcePlace& at) {
    if (!desc.is_object())
        throw SceneFileError(at.Message("expected an object {\"name\": ...}, got " + ShortJson(desc)));
    if (!desc.contains("name") || !desc["name"].is_string() || desc["name"].get<std::string>().empty())
        throw SceneFileError(at.Message("an object needs a \"name\" (a non-empty string)"));
    std::string name = desc["name"].get<std::string>();
    // FindObject looks paths up as whole strings, so a top-level "A/B" could not be told from a
    // child B of A.
    if (name.find('/') != std::string::npos)
        throw SceneFileError(at.Message("object name \"" + name + "\" has a '/', which separates names in paths"));
    return name;
}

GameObject* ObjectTreeBuilder::BuildObject(const Json& desc, GameObject* parent, const SourcePlace& at) {
    const std::string name = ReadName(desc, at);
    SourcePlace place{at.file, "", at.object.empty() ? name : at.object + "/" + name, "", ""};
    RejectUnknownKeys(
        desc, {"name", "tag", "active", "position", "rotation", "scale", "dontDestroyOnLoad", "components", "children"},
        place.Describe());

    GameObject* o = world_.CreateObject(name);
    // The object gets its parent or its place among the roots before more is read, so a throw
    // further down still leaves it within reach of DestroyAll. ReadFlags also relies on the parent
    // being set.
    if (parent) {
        o->transform().SetParent(&parent->transform(), false);
    } else {
        roots_.push_back(o);
        rootIds_.push_back(o->id());
    }
    const std::string parentPath = parent ? pathOf_[parent] : "";
    const bool isTemplateRoot = !parent && kind_ == Kind::Template;
    // For Shop > Sign > Text, a scene stores "Shop", "Shop/Sign" and "Shop/Sign/Text"; a template
    // stores "", "Sign" and "Sign/Text". The path in messages (`place.object`) keeps the template
    // root's name.
    const std::string path = isTemplateRoot ? "" : parentPath.empty() ? name : parentPath + "/" + name;
    pathOf_[o] = path;
    byPath_[path].push_back(o);
    // A template root's own path is "", the key its children are listed under, so adding it would
    // show the root as its own child.
    if (!isTemplateRoot) childNames_[parentPath].push_back(name);

    ReadTransform(o, desc, place);
    ReadFlags(o, desc, place);
    if (desc.contains("components")) {
        const Json& list = desc["components"];
        if (!list.is_array()) JsonFieldReader(list, place.WithField("components"), nullptr).ArraySize();
        for (size_t i = 0; i < list.size(); ++i) AddComponent(o, list[i], place.WithField(Indexed("components", i)));
    }
    if (desc.contains("children")) {
        const Json& list = desc["children"];
        if (!list.is_array()) JsonFieldReader(list, place.WithField("children"), nullptr).ArraySize();
        for (size_t i = 0; i < list.size(); ++i) BuildObject(list[i], o, place.WithField(Indexed("children", i)));
    }
    return o;
}

// An absent key leaves the value the new transform came with. The resolver is null here and in
// ReadFlags because these are plain values; objects further down the file do not exist yet.
void ObjectTreeBuilder::ReadTransform(GameObject* o, const Json& desc, const SourcePlace& place) {
    Transform& t = o->transform();
    if (desc.contains("position"))
        JsonFieldReader(desc["position"], place.WithField("position"), nullptr).Read(t.localPosition);
    if (desc.contains("rotation"))
        JsonFieldReader(desc["rotation"], place.WithField("rotation"), nullptr).Read(t.localEulerAngles);
    if (desc.contains("scale")) JsonFieldReader(desc["scale"], place.WithField("scale"), nullptr).Read(t.localScale);
}

void ObjectTreeBuilder::ReadFlags(GameObject* o, const Json& desc, const SourcePlace& place) {
    if (desc.contains("tag")) {
        std::string tag;
        JsonFieldReader(desc["tag"], place.WithField("tag"), nullptr).Read(tag);
        if (!SceneTags::IsKnown(tag))
            throw SceneFileError(place.WithField("tag").Message("unknown tag \"" + tag +
                                                                "\" (known tags: " + SceneTags::KnownList() + ")"));
        o->SetTag(tag);
    }
    if (desc.contains("active")) {
        bool active = true;
        JsonFieldReader(desc["active"], place.WithField("active"), nullptr).Read(active);
        o->SetActive(active);
    }
    if (desc.contains("dontDestroyOnLoad")) {
        JsonFieldReader reader(desc["dontDestroyOnLoad"], place.WithField("dontDestroyOnLoad"), nullptr);
        bool keep = false;
        reader.Read(keep);
        // A template root has no parent either, so the kind is tested as well. An explicit false
        // is accepted on any object.
        if (keep && (o->transform().parent() || kind_ == Kind::Template))
            reader.Fail("only a top-level object of a scene can be kept across scene loads");
        if (keep) o->DontDestroyOnLoad();
    }
}

void ObjectTreeBuilder::AddComponent(GameObject* o, const Json& entry, const SourcePlace& at) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        throw SceneFileError(at.Message("a component needs {\"type\": \"ClassName\", ...}, got " + ShortJson(entry)));
    SourcePlace place = at.WithField("");
    place.component = entry["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::Find(place.component);
    if (!type) throw SceneFileError(place.Message("unknown component type (no class is registered under this name)"));

    Component* c = o->AddComponentOfType(*type);
    built_.push_back({c, place});
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") continue;
        const FieldInfo* info = type->FindField(key);
        // A type's own "enabled" field takes precedence and is queued like its other fields.
        // Otherwise the component's flag is set at once, as it needs no lookup.
        if (!info && key == "enabled") {
            JsonFieldReader(it.value(), place.WithField(key), nullptr).Read(c->enabled);
            continue;
        }
        if (!info)
            throw SceneFileError(
                place.WithField(key).Message("unknown field (" + type->name + " has: " + FieldNames(*type) + ")"));
        pending_.push_back({c, info, &it.value(), place.WithField(key)});
    }
}

void ObjectTreeBuilder::FillFields() {
    // Runs in file order, an object's components before its children's. byPath_ is complete by
    // now, so an ambiguous path is noticed even when the second object of that name comes last in
    // the file.
    for (const PendingField& p : pending_) {
        JsonFieldReader reader(*p.value, p.place, this);
        p.info->read(*p.component, reader);
        if (IsHandlerField(p.component->Type().name, p.info->name))
            handlerLists_.push_back({p.component->gameObject(), p.value, p.place});
    }
    // Fields that only make sense together (an animator's default state among its states).
    for (const auto& [component, place] : built_) {
        const std::string problem = component->FieldProblem();
        if (!problem.empty()) throw SceneFileError(place.Message(problem));
    }
}

void ObjectTreeBuilder::CheckHandlers() const {
    // Reading the field has already made sure it is an array of strings.
    for (const HandlerList& list : handlerLists_) {
        for (size_t i = 0; i < list.names->size(); ++i) {
            std::string problem =
                CheckHandlerName((*list.names)[i].get<std::string>(), list.object, kind_ == Kind::Scene);
            if (!problem.empty()) throw SceneFileError(list.place.WithElement(i).Message(problem));
        }
    }
}

GameObject* ObjectTreeBuilder::FindObject(const std::string& path, std::string& problem) {
    // A template root is stored under "", so "." is mapped to it. In a scene "." is an ordinary
    // name, and "" finds nothing because ReadName refuses empty names.
    const std::string key = kind_ == Kind::Template && path == "." ? "" : path;
    auto it = byPath_.find(key);
    if (it == byPath_.end()) {
        problem = "no object \"" + path + "\" in this file" + MissingObjectHint(path);
        return nullptr;
    }
    // Siblings may share a name as long as no field refers to them by path.
    if (it->second.size() > 1) {
        problem = "the path \"" + path + "\" names " + std::to_string(it->second.size()) +
                  " objects; give them different names";
        return nullptr;
    }
    return it->second.front();
}

// Drops one name at a time from the end. For "Canvas/Panel/Text" where only Canvas exists,
// "Canvas/Panel" is tried and missed, then "Canvas" matches and its children are listed. The loop
// ends at a slash in position 0, where the prefix would be empty and `cut - 1` would wrap around.
std::string ObjectTreeBuilder::MissingObjectHint(const std::string& path) const {
    // The deepest part of the path that exists shows the author what is there.
    for (size_t cut = path.rfind('/'); cut != std::string::npos && cut > 0; cut = path.rfind('/', cut - 1)) {
        const std::string prefix = path.substr(0, cut);
        auto found = byPath_.find(prefix);
        // Objects with the same path share one childNames_ entry, so a list for an ambiguous
        // prefix would mix their children; a shorter prefix is tried instead.
        if (found == byPath_.end() || found->second.size() != 1) continue;
        auto children = childNames_.find(prefix);
        if (children == childNames_.end()) return " (\"" + prefix + "\" has no children)";
        return " (\"" + prefix + "\" has children: " + JoinNames(children->second) + ")";
    }
    // Reached when no shorter part of the path names exactly one object. The key "" holds a
    // scene's top-level objects or the children of a template's root, and is absent when there are
    // none.
    auto top = childNames_.find("");
    const std::string names = top == childNames_.end() ? "none" : JoinNames(top->second);
    if (kind_ == Kind::Template) return " (paths start below the template's root, \"\"; its children: " + names + ")";
    return " (top-level objects: " + names + ")";
}

// The file's own materials are searched first, so they win over a shared one of the same name.
const Material* ObjectTreeBuilder::FindMaterial(const std::string& name, std::string& problem) {
    if (const Material* m = materials_.Find(name)) return m;
    const NamedMaterials& shared = NamedMaterials::Shared();
    if (const Material* m = shared.Find(name)) return m;
    std::string known;
    if (!materials_.Empty()) known += "this file names " + materials_.Names();
    if (!shared.Empty()) known += (known.empty() ? "" : "; ") + std::string("materials.json names ") + shared.Names();
    problem = "unknown material \"" + name + "\" (" + (known.empty() ? "no named materials exist" : known) + ")";
    return nullptr;
}
