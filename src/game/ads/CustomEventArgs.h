#pragma once
// The values a named event of the main-thread queue carries.
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

struct CustomEventArgs {
    sf::Ref<sf::GameObject> target;
    std::int32_t IntArg = 0;
    float floatArg = 0.0f;
    bool boolArg = false;
};
