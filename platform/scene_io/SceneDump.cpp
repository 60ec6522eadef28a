#include "platform/scene_io/SceneDump.h"

#include <cmath>

#include "platform/core/ObjectPath.h"
#include "platform/core/World.h"
#include "platform/scene_io/SceneJson.h"

namespace {
// Rounded so that 0.1f reads 0.1 in the dump, not 0.10000000149011612.
double Round(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }

Json Numbers(Vector3 v) { return Json::array({Round(v.x), Round(v.y), Round(v.z)}); }

// The extra fields of `o`, after its own; a clashing name is left out.
void AddExtra(Json& entry, const GameObject& o, const DumpExtra& extra) {
    if (!extra) return;
    const DumpValue fields = extra(o);
    const auto* keyed = std::get_if<DumpValue::Keyed>(&fields.value());
    if (!keyed) return;
    for (const auto& [key, value] : *keyed)
        if (!entry.contains(key)) entry[key] = Json::parse(value.Text());
}
}  // namespace

std::string DumpSceneJson() { return DumpSceneJson(DumpExtra()); }

std::string DumpSceneJson(const DumpExtra& extra) {
    // One object per line, so a dump can be read, grepped and diffed.
    std::string out = "[";
    const char* separator = "\n  ";
    for (const GameObject* o : World::Current().AllObjects()) {
        Json components = Json::array();
        for (const auto& c : o->components()) components.push_back(c->Type().name);
        Json entry = {{"path", ObjectPath(*o)},
                      {"name", o->name()},
                      {"tag", o->tag()},
                      {"active", o->activeInHierarchy()},
                      {"position", Numbers(o->transform().position())},
                      {"scale", Numbers(o->transform().lossyScale())},
                      {"components", components}};
        AddExtra(entry, *o, extra);
        out += separator + entry.dump();
        separator = ",\n  ";
    }
    return out + "\n]\n";
}
