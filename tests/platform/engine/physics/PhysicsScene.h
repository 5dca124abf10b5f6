#pragma once
// Small scenes for the physics tests, built in code.
#include <string>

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
