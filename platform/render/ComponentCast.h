#pragma once
// Per-frame walks (drawing, UI presses) ask every component of every object
// "are you an Image?". dynamic_cast answers the same for all components of one
// class, so the answer is kept per ComponentType in a small table indexed by the
// type record's address: one load and compare per question, dynamic_cast only the
// first time a class is met (or when two classes share a slot and take turns).
#include <cstddef>
#include <cstdint>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

// A per-class answer kept for each component type: Compute(c) runs when the
// slot of c's type holds another type's answer.
template <class Tag, class Value, Value (*Compute)(const Component&)>
Value PerTypeAnswer(const Component& c) {
    struct Slot {
        const ComponentType* type = nullptr;
        Value value{};
    };
    static constexpr size_t kSlots = 128;
    static Slot slots[kSlots];
    const ComponentType* type = &c.Type();
    Slot& slot = slots[(reinterpret_cast<uintptr_t>(type) / alignof(ComponentType)) % kSlots];
    if (slot.type != type) slot = {type, Compute(c)};
    return slot.value;
}

template <class T>
bool IsA(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}

template <class T>
const T* ComponentAs(const Component& c) {
    return PerTypeAnswer<T, bool, &IsA<T>>(c) ? static_cast<const T*>(&c) : nullptr;
}

// The object's first component that is a T, or null: GetComponent<T> for hot paths.
template <class T>
T* FindComponent(const GameObject& o) {
    for (const auto& c : o.components())
        if (ComponentAs<T>(*c)) return static_cast<T*>(c.get());
    return nullptr;
}
