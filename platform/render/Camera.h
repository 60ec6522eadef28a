#pragma once
// The orthographic camera. It looks along +z from its object's position; objects
// with a smaller z are nearer and drawn over farther ones. The screen's centre
// shows the camera's x, y; orthographicSize world units fill half the screen's
// height, and the visible width follows the screen's aspect. Screen points are
// pixels from the top-left corner, y down. The camera's rotation is not used.
#include "platform/core/Behaviour.h"
#include "platform/core/LiveList.h"
#include "platform/core/Math.h"

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
};

class Camera : public Component {
public:
    float orthographicSize = 5;  // half the visible height, world units
    Color backgroundColor{0.2f, 0.2f, 0.2f, 1};

    // The camera of the active object tagged "MainCamera", else the first active
    // camera (in creation order); null if none. Switched-off cameras do not count.
    static Camera* main();

    Vector3 ScreenToWorldPoint(Vector3 screen) const;  // screen pixels (top-left origin), z = depth
    Vector3 WorldToScreenPoint(Vector3 world) const;   // z = depth in front of the camera
    // From the camera's plane through the screen point, along +z.
    Ray ScreenPointToRay(Vector2 screen) const;
    float PixelsPerUnit() const;

    void Awake() override;
    void OnDestroy() override;

    template <class T>
    static void Describe(T& f) {
        f.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
    }

private:
    static LiveList<Camera>& List();
    LiveListMembership<Camera> membership_;
};
