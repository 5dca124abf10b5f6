#pragma once
// How a mesh looks: a colour, optionally a picture from the resources, lit by the sun and the
// sky's ambient light unless unlit, plus a glow (emission) that no light dims.
#include <string>

#include "platform/engine/Math.h"

namespace sf {

class Fields;

struct Material {
    Color color{1, 1, 1, 1};  // alpha below 1 draws see-through
    std::string texture;      // resource path ("Game/Textures/Concrete"); empty: plain colour
    // Texture repeats per world unit, laid along the faces so a long wall shows as many tiles as
    // its size asks for; 0 uses the mesh's own texture coordinates times textureScale.
    float tiling = 0.0f;
    Vector2 textureScale{1, 1};
    Color emission{0, 0, 0, 1};
    bool unlit = false;

    void Load(const Fields& f);
    bool Transparent() const { return color.a < 0.999f; }
};

}  // namespace sf
