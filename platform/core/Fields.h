#pragma once
// Scene-set fields. Each component class describes its fields once, name -> member;
// the scene loader fills them from scene files and Instantiate copies them from a
// template to its copy. Only described fields are loaded and copied: working state
// starts from the constructor's defaults in every copy.
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/AudioClipRef.h"
#include "platform/core/Material.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class GameObject;
class Component;
GameObject* ObjectOf(Component* component);
Component* FindComponentByType(GameObject* object, const std::type_info& type);

// What a scene file offers for one field. The scene loader implements it on top of
// its file format; every Read fails (does not return) on a value of the wrong type.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    virtual void Read(int& out) = 0;
    virtual void Read(float& out) = 0;
    virtual void Read(bool& out) = 0;
    virtual void Read(std::string& out) = 0;
    virtual void Read(Vector2& out) = 0;
    virtual void Read(Vector3& out) = 0;
    virtual void Read(Color& out) = 0;
    virtual void Read(Material& out) = 0;
    virtual void Read(Sprite& out) = 0;
    virtual void Read(AudioClipRef& out) = 0;
    // An object by path in the same file, or a template; null for an explicit null.
    virtual GameObject* ReadObject() = 0;
    virtual size_t ArraySize() = 0;  // fails unless the value is an array
    virtual FieldReader& Element(size_t i) = 0;
    [[noreturn]] virtual void Fail(const std::string& problem) = 0;
};

// Maps objects and components of a template to their counterparts in a copy.
class RefRemap {
public:
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    GameObject* Map(GameObject* o) const {
        auto it = objects.find(o);
        return it == objects.end() ? o : it->second;
    }
    Component* Map(Component* c) const {
        auto it = components.find(c);
        return it == components.end() ? c : it->second;
    }
};

template <class T, class = void>
struct FieldIO {
    static void Read(FieldReader& r, T& v) { r.Read(v); }
    static void Copy(T& dst, const T& src, const RefRemap&) { dst = src; }
};

template <>
struct FieldIO<Ref<GameObject>> {
    static void Read(FieldReader& r, Ref<GameObject>& v) { v = Ref<GameObject>(r.ReadObject()); }
    static void Copy(Ref<GameObject>& dst, const Ref<GameObject>& src, const RefRemap& m) {
        dst = Ref<GameObject>(m.Map(src.Get()));
    }
};

// A reference to a component: the scene names the object, the loader takes its
// component of the field's type.
template <class C>
struct FieldIO<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void Read(FieldReader& r, Ref<C>& v) {
        GameObject* o = r.ReadObject();
        if (!o) {
            v = nullptr;
            return;
        }
        auto* c = dynamic_cast<C*>(FindComponentByType(o, typeid(C)));
        if (!c) r.Fail(std::string("the referenced object has no ") + typeid(C).name() + " component");
        v = Ref<C>(c);
    }
    static void Copy(Ref<C>& dst, const Ref<C>& src, const RefRemap& m) {
        dst = Ref<C>(static_cast<C*>(m.Map(static_cast<Component*>(src.Get()))));
    }
};

template <class E>
struct FieldIO<std::vector<E>> {
    static void Read(FieldReader& r, std::vector<E>& v) {
        size_t n = r.ArraySize();
        v.assign(n, E{});
        for (size_t i = 0; i < n; ++i) FieldIO<E>::Read(r.Element(i), v[i]);
    }
    static void Copy(std::vector<E>& dst, const std::vector<E>& src, const RefRemap& m) {
        dst.assign(src.size(), E{});
        for (size_t i = 0; i < src.size(); ++i) FieldIO<E>::Copy(dst[i], src[i], m);
    }
};

// std::vector<bool> has no element references; read it through a plain array.
template <>
struct FieldIO<std::vector<bool>> {
    static void Read(FieldReader& r, std::vector<bool>& v) {
        size_t n = r.ArraySize();
        v.assign(n, false);
        for (size_t i = 0; i < n; ++i) {
            bool b = false;
            r.Element(i).Read(b);
            v[i] = b;
        }
    }
    static void Copy(std::vector<bool>& dst, const std::vector<bool>& src, const RefRemap&) { dst = src; }
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, FieldReader&)> read;
    std::function<void(Component& dst, const Component& src, const RefRemap&)> copy;
};

// A button handler a scene can bind by "Class.Handler", with an optional int argument.
struct HandlerInfo {
    std::string name;
    std::function<void(Component&, int)> call;
};

template <class T>
class FieldBuilder {
public:
    FieldBuilder(std::vector<FieldInfo>& fields, std::vector<HandlerInfo>& handlers)
        : fields_(fields), handlers_(handlers) {}

    template <class M>
    FieldBuilder& Field(const char* name, M T::*member) {
        fields_.push_back(
            FieldInfo{name, [member](Component& c, FieldReader& r) { FieldIO<M>::Read(r, static_cast<T&>(c).*member); },
                      [member](Component& d, const Component& s, const RefRemap& m) {
                          FieldIO<M>::Copy(static_cast<T&>(d).*member, static_cast<const T&>(s).*member, m);
                      }});
        return *this;
    }

    // A field of a part the component owns (a member object), under a name of
    // the component's own, so a component can be split into parts without its
    // scene files changing.
    template <class P, class M>
    FieldBuilder& Field(const char* name, P T::*part, M P::*member) {
        fields_.push_back(FieldInfo{
            name,
            [part, member](Component& c, FieldReader& r) { FieldIO<M>::Read(r, (static_cast<T&>(c).*part).*member); },
            [part, member](Component& d, const Component& s, const RefRemap& m) {
                FieldIO<M>::Copy((static_cast<T&>(d).*part).*member, (static_cast<const T&>(s).*part).*member, m);
            }});
        return *this;
    }

    FieldBuilder& Handler(const char* name, void (T::*fn)()) {
        handlers_.push_back({name, [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    FieldBuilder& Handler(const char* name, void (T::*fn)(int)) {
        handlers_.push_back({name, [fn](Component& c, int arg) { (static_cast<T&>(c).*fn)(arg); }});
        return *this;
    }

private:
    std::vector<FieldInfo>& fields_;
    std::vector<HandlerInfo>& handlers_;
};
