#pragma once
// Handles between objects. A Ref reads empty (null) once the object it names has
// been destroyed, so a behaviour can hold on to a partner without ever dangling.
#include <cstddef>
#include <string>
#include <type_traits>

#include "platform/core/ObjectId.h"

class GameObject;
class Component;

namespace refs {
// Resolves an id against the live object pool; null when the object is gone.
GameObject* Resolve(ObjectId id);
ObjectId IdOf(const GameObject* object);
ObjectId IdOf(const Component* component);
// Says which handle was followed while empty, then stops the game: going on would
// read freed or null memory. `signature` holds the handle's type, as the compiler
// spells it in a function signature.
[[noreturn]] void FailEmpty(const char* signature, ObjectId id);
// Called by FailEmpty with what it would say (no line break), before it stops the
// game; a handler that returns lets the abort go on. A run that checks its rules
// uses it to end with its own status. Null (the default) does nothing.
using EmptyFollowHandler = void (*)(const std::string& message);
void SetEmptyFollowHandler(EmptyFollowHandler handler);
}  // namespace refs

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From a live object or component (null stays null).
    Ref(T* target) : id_(target ? refs::IdOf(target) : ObjectId{}), ptr_(target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : id_(other.Id()), ptr_(other.RawUnchecked()) {}

    // The target, or null when it has been destroyed (or was never set).
    T* Get() const { return refs::Resolve(id_) ? ptr_ : nullptr; }
    // Following an empty handle is a bug in the caller, so it fails loudly.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    ObjectId Id() const { return id_; }
    T* RawUnchecked() const { return ptr_; }

private:
    T* Checked() const {
        T* target = Get();
        if (!target) refs::FailEmpty(__PRETTY_FUNCTION__, id_);
        return target;
    }

    ObjectId id_;
    T* ptr_ = nullptr;
};
