#pragma once
// Small scenes for the physics tests, built in code.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace sftest {

inline sf::BoxCollider* MakeBox(const std::string& name, const sf::Vector3& position, const sf::Vector3& size,
                                int layer = 0) {
    sf::GameObject* o = sf::CreateObject(name);
    o->SetLayer(layer);
    o->transform().SetPosition(position);
    auto* box = o->AddComponent<sf::BoxCollider>();
    box->size = size;
    return box;
}

// What a test reports when MakeBoxBeside could not place its box.
inline constexpr const char* kNoPlace = "the allocator gave no place on the wanted side";

// A box made after `other` whose collider lies in memory below it (or above), as a run's heap
// lays things out whatever their order of making: it takes the freed place of one of a few spare
// boxes far off. Null when the allocator hands out no such place.
inline sf::BoxCollider* MakeBoxBeside(const sf::BoxCollider& other, bool below, const std::string& name,
                                      const sf::Vector3& position, const sf::Vector3& size) {
    const auto wanted = [&](const sf::BoxCollider* b) { return std::less<const void*>()(b, &other) == below; };
    std::vector<sf::BoxCollider*> spare;
    for (int i = 0; i < 16; ++i) spare.push_back(MakeBox("Spare", {100, 0, 5.0f * i}, {1, 1, 1}));
    const auto place = std::find_if(spare.begin(), spare.end(), wanted);
    if (place == spare.end()) return nullptr;
    sf::Engine::Get().DestroyImmediate((*place)->gameObject());
    sf::BoxCollider* box = MakeBox(name, position, size);
    return wanted(box) ? box : nullptr;
}

inline sf::CapsuleCollider* MakeCapsule(const std::string& name, const sf::Vector3& position, float radius,
                                        float height, int layer = 0) {
    sf::GameObject* o = sf::CreateObject(name);
    o->SetLayer(layer);
    o->transform().SetPosition(position);
    auto* capsule = o->AddComponent<sf::CapsuleCollider>();
    capsule->radius = radius;
    capsule->height = height;
    return capsule;
}

inline sf::BoxCollider* MakeFloor(float size = 40.0f) {
    return MakeBox("Floor", {0, -0.5f, 0}, {size, 1, size});
}

// A box with a dynamic body.
inline sf::Rigidbody* MakeCrate(const std::string& name, const sf::Vector3& position, float size = 1.0f) {
    sf::BoxCollider* box = MakeBox(name, position, {size, size, size});
    return box->gameObject()->AddComponent<sf::Rigidbody>();
}

}  // namespace sftest
