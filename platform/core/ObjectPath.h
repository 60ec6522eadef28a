#pragma once
// "Parent/Child/Object": how engine messages name the object they are about.
#include <string>

class GameObject;

std::string ObjectPath(const GameObject& object);
