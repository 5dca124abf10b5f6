#pragma once
// The built-in shapes by name, in the sizes the game's content assumes:
//   "Cube"     1 x 1 x 1, centred
//   "Sphere"   diameter 1
//   "Capsule"  radius 0.5, height 2, along Y
//   "Cylinder" radius 0.5, height 2, along Y, with caps
//   "Plane"    10 x 10 in X and Z, facing up
//   "Quad"     1 x 1 in X and Y, facing the viewer that looks along +Z
#include <memory>
#include <string_view>

#include "platform/engine/render/Mesh.h"

namespace sf {

class PrimitiveMesh {
public:
    static constexpr const char* kCube = "Cube";
    static constexpr const char* kSphere = "Sphere";
    static constexpr const char* kCapsule = "Capsule";
    static constexpr const char* kCylinder = "Cylinder";
    static constexpr const char* kPlane = "Plane";
    static constexpr const char* kQuad = "Quad";

    // One shared mesh per shape; null for an unknown name.
    static std::shared_ptr<const Mesh> Get(std::string_view name);

    static Mesh Cube();
    static Mesh Sphere(int segments = 20, int rings = 12);
    static Mesh Capsule(int segments = 16, int capRings = 4);
    static Mesh Cylinder(int segments = 16);
    static Mesh Plane(int cells = 10);
    static Mesh Quad();
};

}  // namespace sf
