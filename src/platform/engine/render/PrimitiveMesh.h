#pragma once
// The built-in shapes by name, in the sizes the game's content assumes:
//   "Cube"     1 x 1 x 1, centred
//   "Sphere"   diameter 1
//   "Capsule"  radius 0.5, height 2, along Y
//   "Cylinder" radius 0.5, height 2, along Y, with caps
//   "Tube"     a pipe the size of "Cylinder": outer radius 0.5, inner 0.4, open ends
//   "Cone"     base radius 0.5 at y = -1, tip at y = +1, with a base cap
//   "Dome"     half of "Sphere": radius 0.5 above y = 0, with a flat base
//   "Ring"     a torus in the XZ plane, 1 across, its rim 0.2 thick
//   "TaperedBox" 1 x 1 x 1 centred, its top face (+Y) half as deep (Z) as its bottom
//   "Wedge"    1 x 1 x 1 centred, its top face narrowed to the back top edge (-Z)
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
    static constexpr const char* kTube = "Tube";
    static constexpr const char* kCone = "Cone";
    static constexpr const char* kDome = "Dome";
    static constexpr const char* kRing = "Ring";
    static constexpr const char* kTaperedBox = "TaperedBox";
    static constexpr const char* kWedge = "Wedge";
    static constexpr const char* kPlane = "Plane";
    static constexpr const char* kQuad = "Quad";

    // One shared mesh per shape; null for an unknown name.
    static std::shared_ptr<const Mesh> Get(std::string_view name);

    static Mesh Cube();
    static Mesh Sphere(int segments = 20, int rings = 12);
    static Mesh Capsule(int segments = 16, int capRings = 4);
    static Mesh Cylinder(int segments = 16);
    // The shapes guns and gear are built of: few segments, since a weapon or a soldier is made
    // of a dozen of them and every one is drawn for every copy.
    static Mesh Tube(int segments = 12);
    static Mesh Cone(int segments = 12);
    static Mesh Dome(int segments = 12, int rings = 4);
    static Mesh Ring(int segments = 12, int sides = 6);
    static Mesh TaperedBox();
    static Mesh Wedge();
    static Mesh Plane(int cells = 10);
    static Mesh Quad();
};

}  // namespace sf
