#pragma once
// Button handlers named in scenes: "Class.Handler" or "Class.Handler:intArg", e.g.
// "UIController.LoadShop" or "UIController.LoadLevel:3". Class is a registered
// component class and Handler one of the handlers its Describe lists.
#include <functional>
#include <string>

class GameObject;

// Makes `out` call the handler on the component of that class on the button's own
// object, else on the first active object in the scene carrying one. The target is
// looked up at each call, so the handler still works after objects are recreated.
// False, with `error` saying why, when the handler name is malformed or names an unknown
// class or handler.
bool BindHandler(const std::string& name, GameObject* button, std::function<void()>& out, std::string& error);

// What is wrong with one handler name on `button`, or "" when it is fine. With
// `needTarget`, a component of the class must also exist on the button or
// anywhere in the scene (inactive objects count: they may be shown later).
std::string CheckHandlerName(const std::string& name, GameObject* button, bool needTarget);

// Makes UI buttons call their onClick handlers through BindHandler (the scene
// manager does this when it is installed). A handler name that cannot be bound is reported
// on stderr with the button's path.
void InstallButtonHandlers();

// Fields (a std::vector<std::string>) whose values are handler names, by
// component class name and field name; the loader checks them after each load.
// The UI button's "Button"/"onClick" is known from the start.
void RegisterHandlerField(const std::string& componentClass, const std::string& field);
bool IsHandlerField(const std::string& componentClass, const std::string& field);
