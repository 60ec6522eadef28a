/*
 * Reads tables of named materials and looks materials up by key. Parse turns a JSON table into a
 * NamedMaterials and is used by Shared, which loads the common file on first need and keeps the
 * result in the current Engine. Callers get references and pointers into these tables, not copies.
 */
#include "platform/scene_io/NamedMaterials.h"

#include <filesystem>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/scene_io/AssetPaths.h"
#include "platform/scene_io/JsonFieldReader.h"
#include "platform/scene_io/SceneFileError.h"

NamedMaterials NamedMaterials::Parse(const Json& table, const std::string& file) {
    NamedMaterials out;
    // Null means there is no table: Shared passes it when the file has no "materials" key.
    if (table.is_null()) return out;
    if (!table.is_object())
        throw SceneFileError(file + ": \"materials\" should map material names to materials, got " + ShortJson(table));
    for (auto it = table.begin(); it != table.end(); ++it) {
        SourcePlace place{file, it.key(), "", "", ""};
        if (!it.value().is_object())
            throw SceneFileError(place.Message("expected {\"color\": ..., \"texture\": ..., \"offset\": ...}, got " +
                                               ShortJson(it.value())));
        Material m;
        JsonFieldReader(it.value(), place, nullptr).ReadInlineMaterial(m);
        // A "name" written in the entry is kept, but lookups go by the key: {"Wood": {"name":
        // "Oak"}} is found as Wood and carries the name Oak.
        if (m.name.empty()) m.name = it.key();
        out.byName_[it.key()] = m;
    }
    return out;
}

namespace {
// Read once per engine, keyed by path: the assets folder may change between loads.
struct LoadedMaterials {
    // Adding to an unordered_map leaves references to its elements valid, so tables handed out
    // earlier survive the loading of another path.
    std::unordered_map<std::string, NamedMaterials> byPath;
};
}  // namespace

const NamedMaterials& NamedMaterials::Shared() {
    auto& loaded = Engine::Current().State<LoadedMaterials>().byPath;
    const std::string path = AssetPaths::MaterialsFile();
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    NamedMaterials table;
    if (std::filesystem::exists(path)) {
        const std::string shown = AssetPaths::Display(path);
        Json doc = ReadJsonFile(path, shown);
        if (!doc.is_object()) throw SceneFileError(shown + ": expected {\"materials\": {...}}, got " + ShortJson(doc));
        RejectUnknownKeys(doc, {"materials"}, shown);
        table = Parse(doc.value("materials", Json()), shown);
    }
    // Stored only after a successful read, so a broken file throws again on the next call. A file
    // that does not exist is stored as an empty table and not looked for again.
    return loaded.emplace(path, std::move(table)).first->second;
}

const Material* NamedMaterials::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

std::string NamedMaterials::Names() const {
    std::string out;
    for (const auto& [name, material] : byName_) out += (out.empty() ? "" : ", ") + name;
    return out;
}
