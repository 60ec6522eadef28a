#pragma once
// The table of component classes a scene file may name: how to make one, which
// fields the scene sets and which button handlers it offers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Fields.h"

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;

    const FieldInfo* FindField(const std::string& field) const;
    const HandlerInfo* FindHandler(const std::string& handler) const;

    // Whether this class is a T, for the T numbered `castId` in TypeIds<ComponentType>:
    // `isA()` (a dynamic_cast) answers the first time and the answer is kept, so
    // GetComponent asks each class once, not each component every frame. The
    // answer is a fact about two C++ classes, the same for every engine and test.
    template <class IsA>
    bool Is(size_t castId, IsA isA) const {
        if (castId < casts_.size() && casts_[castId] != kCastUnknown) return casts_[castId] == kCastYes;
        return Learn(castId, isA());
    }

private:
    enum : uint8_t { kCastUnknown, kCastYes, kCastNo };
    bool Learn(size_t castId, bool is) const;
    mutable std::vector<uint8_t> casts_;  // by castId
};

class ComponentRegistry {
public:
    // Registers T under `name`; T::Describe(FieldBuilder<T>&) lists its scene fields
    // when T has one. Registering a class twice keeps the first record.
    template <class T>
    static const ComponentType& Register(const std::string& name) {
        if (const ComponentType* known = Find(typeid(T))) return Rename(*known, name);
        ComponentType t;
        t.name = name;
        t.type = typeid(T);
        t.create = [] { return std::unique_ptr<Component>(new T()); };
        FieldBuilder<T> builder(t.fields, t.handlers);
        if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
        return Add(std::move(t));
    }

    // The record of T, registering it under its C++ name if nobody has yet.
    template <class T>
    static const ComponentType& Of() {
        if (const ComponentType* known = Find(typeid(T))) return *known;
        return Register<T>(typeid(T).name());
    }

    static const ComponentType* Find(const std::string& name);
    static const ComponentType* Find(std::type_index type);

private:
    static const ComponentType& Add(ComponentType type);
    // A class first met through AddComponent carries its C++ name until it is
    // registered by the name scene files use.
    static const ComponentType& Rename(const ComponentType& type, const std::string& name);
};
