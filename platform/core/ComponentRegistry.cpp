/*
 * Stores one record per component class in process-wide tables, indexed by name and by C++ type.
 * Both maps point into the same deque, so a record added once is reached either way, and its cast
 * answers are shared by all callers.
 */
#include "platform/core/ComponentRegistry.h"

#include <deque>

namespace {
struct Tables {
    std::deque<ComponentType> types;  // stable addresses
    std::unordered_map<std::string, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};
// Built on first call, so registration works even during static initialisation.
Tables& tables() {
    static Tables t;
    return t;
}
}  // namespace

const FieldInfo* ComponentType::FindField(const std::string& field) const {
    for (const FieldInfo& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const HandlerInfo* ComponentType::FindHandler(const std::string& handler) const {
    for (const HandlerInfo& h : handlers)
        if (h.name == handler) return &h;
    return nullptr;
}

bool ComponentType::Learn(size_t castId, bool is) const {
    // Grows on demand: castId 5 on an empty table makes six entries, with 0 to 4 still unknown.
    if (castId >= casts_.size()) casts_.resize(castId + 1, kCastUnknown);
    casts_[castId] = is ? kCastYes : kCastNo;
    return is;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) {
    auto it = tables().byName.find(name);
    return it == tables().byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    auto it = tables().byType.find(type);
    return it == tables().byType.end() ? nullptr : it->second;
}

const ComponentType& ComponentRegistry::Add(ComponentType type) {
    Tables& t = tables();
    t.types.push_back(std::move(type));
    const ComponentType* stored = &t.types.back();
    t.byName.emplace(stored->name, stored);
    t.byType.emplace(stored->type, stored);
    return *stored;
}

const ComponentType& ComponentRegistry::Rename(const ComponentType& type, const std::string& name) {
    // Only a record still carrying its C++ name is renamed; once it has another, later names are
    // ignored.
    if (type.name == name || type.name != type.type.name()) return type;
    Tables& t = tables();
    auto& record = const_cast<ComponentType&>(type);
    // Erase needs the old name, so it comes before the assignment.
    t.byName.erase(record.name);
    record.name = name;
    t.byName.emplace(name, &record);
    return record;
}
