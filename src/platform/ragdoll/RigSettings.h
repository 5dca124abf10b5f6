#pragma once
// What an enemy template says about its rig: size, physics layer of the bones, damage multipliers.
#include <string>

#include "platform/engine/Math.h"

namespace sf::ragdoll {

// Bone colliders sit on their own layer so the soldiers' sight lines can leave them out while
// bullets and melee rays still reach them.
inline constexpr int kDefaultBoneLayer = 28;

struct RigSettings {
    float height = 1.8f;     // feet to the top of the head, metres
    int layer = kDefaultBoneLayer;
    float totalMass = 70.0f;  // kilograms, shared out over the bones
    float headMultiplier = 3.0f;
    float chestMultiplier = 1.2f;
    float spineMultiplier = 1.0f;
    float limbMultiplier = 0.7f;
    std::string hitEffect;    // template shown where a bone is struck; empty: the game's default
    // Low-poly body parts drawn on the bones, sized to their colliders, so what is seen is what
    // is hit. Added only when a renderer has registered its mesh component.
    bool withVisuals = true;
    Color color{0.35f, 0.42f, 0.25f, 1.0f};  // uniform; helmet, trousers and boots are shades of it
    // A look template (bone colours and gear, see SoldierLook) drawn instead of the plain look
    // made of `color`; empty: the plain look.
    std::string look;
};

}  // namespace sf::ragdoll
