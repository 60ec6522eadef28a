#pragma once
// How a surface looks: a main colour, a main texture and the texture's offset.
// Every renderer holds its own Material by value, so tinting one plate never
// tints another.
#include <string>

#include "platform/core/Math.h"

struct Material {
    std::string name;         // for scene authors and dumps; has no effect on looks
    Color color;              // main colour, multiplied with the texture
    std::string mainTexture;  // texture descriptor, see DrawItem::texture ("" = plain colour)
    Vector2 mainTextureOffset;
    bool operator==(const Material&) const = default;
};

// A picture for UI images: a texture descriptor, as for materials.
struct Sprite {
    std::string texture;
    bool operator==(const Sprite&) const = default;
};
