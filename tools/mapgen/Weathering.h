#pragma once
// The wear an arena's surfaces show at a few metres, kept with the baked light per vertex: damp
// and dirt rising from the foot of every wall, and broad stains over walls and ground, so no two
// stretches of one texture look alike. A factor on the surface's colour, about 0.7 to 1.05.
#include "Vec3.h"

namespace mapgen {

float Grime(Vec3 point, Vec3 normal, unsigned seed);

}  // namespace mapgen
