#pragma once
// The orthographic camera. It looks along +z from its object's position; objects
// with a smaller z are nearer and drawn over farther ones.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
};

class Camera : public Component {
public:
    float orthographicSize = 5;   // half the visible height, world units
    Color backgroundColor{0.2f, 0.2f, 0.2f, 1};

    // The camera of the object tagged "MainCamera", else the first camera; null if none.
    static Camera* main();

    Vector3 ScreenToWorldPoint(Vector3 screen) const;  // screen pixels (top-left origin), z = depth
    Vector3 WorldToScreenPoint(Vector3 world) const;   // z = depth in front of the camera
    Ray ScreenPointToRay(Vector2 screen) const;
    float PixelsPerUnit() const;

    template <class T> static void Describe(T& f) {
        f.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
    }
};
