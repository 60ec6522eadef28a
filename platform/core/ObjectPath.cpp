/*
 * Starts with the object's own name and puts each parent's name in front, root first.
 */
#include "platform/core/ObjectPath.h"

#include "platform/core/GameObject.h"

std::string ObjectPath(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}
