/*
 * Turns a handler name into a call on a component. Parse splits the name and looks up the class
 * and the handler, and FindTarget picks the component. BindHandler parses at once but leaves the
 * target to each call, while CheckHandlerName can do both straight away and calls nothing. Button
 * clicks go through BindHandler, and the set of handler fields tells the loader which values to
 * check.
 */
#include "platform/scene_io/HandlerBinding.h"

#include <cstdio>
#include <optional>
#include <set>
#include <utility>

#include "platform/core/NumberText.h"
#include "platform/core/ObjectPath.h"
#include "platform/core/World.h"
#include "platform/render/Button.h"

namespace {
// Both pointers lead to descriptions owned elsewhere and are copied into bound calls, so the
// descriptions must stay in place as long as such a call exists.
struct ParsedHandler {
    const ComponentType* type = nullptr;
    const HandlerInfo* handler = nullptr;
    int arg = 0;
};

std::string HandlerNames(const ComponentType& type) {
    std::string out;
    for (const HandlerInfo& h : type.handlers) out += (out.empty() ? "" : ", ") + h.name;
    return out.empty() ? "none" : out;
}

// "" when it names a known class and one of its handlers.
std::string Parse(const std::string& name, ParsedHandler& out) {
    const std::string form = "handler \"" + name + "\" should read \"Class.Handler\" or \"Class.Handler:number\"";
    size_t dot = name.find('.');
    if (dot == std::string::npos || dot == 0) return form;
    // The search starts at the dot: "UIController.LoadLevel:3" gives UIController, LoadLevel and
    // 3. Without a colon the argument stays 0.
    size_t colon = name.find(':', dot);
    std::string className = name.substr(0, dot);
    std::string handler = name.substr(dot + 1, colon == std::string::npos ? std::string::npos : colon - dot - 1);
    if (handler.empty()) return form;
    if (colon != std::string::npos) {
        std::optional<int> arg = ParseInt(std::string_view(name).substr(colon + 1));
        if (!arg) return form;
        out.arg = *arg;
    }
    out.type = ComponentRegistry::Find(className);
    if (!out.type) return "unknown class \"" + className + "\" in handler \"" + name + "\"";
    out.handler = out.type->FindHandler(handler);
    if (!out.handler)
        return className + " has no handler \"" + handler + "\" (its handlers: " + HandlerNames(*out.type) + ")";
    return "";
}

Component* ComponentOf(GameObject* object, const ComponentType& type) {
    // Types are compared by address, so the class must match exactly; with several components of
    // it, the first in the object's list is used.
    for (const auto& c : object->components())
        if (&c->Type() == &type) return c.get();
    return nullptr;
}

Component* FindTarget(GameObject* button, const ComponentType& type, bool activeOnly) {
    // The button's own component is returned before activeOnly is looked at, so that flag limits
    // just the search through the scene.
    if (button)
        if (Component* own = ComponentOf(button, type)) return own;
    for (GameObject* o : World::Current().AllObjects()) {
        if (o->IsDestroyed() || (activeOnly && !o->activeInHierarchy())) continue;
        if (Component* c = ComponentOf(o, type)) return c;
    }
    return nullptr;
}

std::set<std::pair<std::string, std::string>>& HandlerFields() {
    // A local static is made on first use, so RegisterHandlerField works even when called before
    // main starts.
    static std::set<std::pair<std::string, std::string>> fields{{"Button", "onClick"}};
    return fields;
}
}  // namespace

bool BindHandler(const std::string& name, GameObject* button, std::function<void()>& out, std::string& error) {
    ParsedHandler parsed;
    error = Parse(name, parsed);
    if (!error.empty()) return false;
    // The name and the parsed result are captured by value, since the call outlives this function.
    // If button.Get() gives null, FindTarget goes straight to the scene search.
    out = [name, parsed, button = Ref<GameObject>(button)] {
        Component* target = FindTarget(button.Get(), *parsed.type, true);
        if (!target) {
            std::fprintf(stderr, "Button handler \"%s\" did nothing: no active %s in the scene.\n", name.c_str(),
                         parsed.type->name.c_str());
            return;
        }
        parsed.handler->call(*target, parsed.arg);
    };
    return true;
}

std::string CheckHandlerName(const std::string& name, GameObject* button, bool needTarget) {
    ParsedHandler parsed;
    std::string problem = Parse(name, parsed);
    if (!problem.empty() || !needTarget) return problem;
    if (!FindTarget(button, *parsed.type, false))
        return "no " + parsed.type->name + " in the scene for handler \"" + name + "\"";
    return "";
}

void InstallButtonHandlers() {
    // Bound at each click: the target is looked up then anyway, and the button's
    // list may have been changed by code since the scene loaded.
    Button::handlerInvoker = [](Button& button, const std::string& name) {
        std::function<void()> call;
        std::string error;
        if (BindHandler(name, button.gameObject(), call, error)) {
            call();
            return;
        }
        std::fprintf(stderr, "Button '%s': %s\n", ObjectPath(*button.gameObject()).c_str(), error.c_str());
    };
}

void RegisterHandlerField(const std::string& componentClass, const std::string& field) {
    HandlerFields().emplace(componentClass, field);
}

bool IsHandlerField(const std::string& componentClass, const std::string& field) {
    return HandlerFields().count({componentClass, field}) > 0;
}
