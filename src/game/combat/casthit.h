#pragma once
// One candidate of a bullet's launch ray: where it sits in the ray's hit list, how far it lies
// from the launch point, and the name of the object it belongs to.
#include <cstdint>
#include <string>

struct casthit {
    std::int32_t index = 0;
    float distance = 0.0f;
    std::string name;
};
