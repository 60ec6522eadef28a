#pragma once
// Draws its object as a quad: world size = the object's world scale (x, y),
// centred on its world position, turned by its world z rotation, showing
// material.mainTexture tinted by material.color. Each renderer owns its material,
// so `GetComponent<Renderer>()->material.color = ...` changes this object only.
#include "platform/core/Component.h"
#include "platform/core/Material.h"

class Renderer : public Component {
public:
    Material material;
    int sortingOrder = 0;  // among items at the same depth, higher draws later (on top)

    template <class T>
    static void Describe(T& f) {
        f.Field("material", &Renderer::material)
            .Field("sortingOrder", &Renderer::sortingOrder)
            .template Field<bool>("enabled", &Renderer::enabled);
    }
};
