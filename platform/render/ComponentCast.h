#pragma once
// Per-frame walks (drawing, UI presses) ask every component of every object
// "are you an Image?". dynamic_cast answers the same for all components of one
// class, so the answer is kept per ComponentType and the walks stay cheap.
#include <unordered_map>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

template <class T>
const T* ComponentAs(const Component& c) {
    static std::unordered_map<const ComponentType*, bool> known;
    auto [it, fresh] = known.try_emplace(&c.Type(), false);
    if (fresh) it->second = dynamic_cast<const T*>(&c) != nullptr;
    return it->second ? static_cast<const T*>(&c) : nullptr;
}

// The object's first component that is a T, or null: GetComponent<T> for hot paths.
template <class T>
T* FindComponent(const GameObject& o) {
    for (const auto& c : o.components())
        if (ComponentAs<T>(*c)) return static_cast<T*>(c.get());
    return nullptr;
}
